// A screenshot of the built web page in Debian's headless Chromium, for the
// README: node scripts/web-screenshot.mjs BUILD_DIR FILE.png WIDTHxHEIGHT[@SCALE] HASH [ID]
// (HASH is the page's link, without the '#'; SCALE the device pixel ratio,
// with touch and a phone's browser for a width under 800; ID an element to
// take alone instead of the window). Uses the browser tests' own
// launcher and static server, so it needs their npm packages installed.
import { launch, openPage } from '../tests/web/browser.js';
import { serve } from '../tests/web/static_server.js';

const [root, file, size = '1100x720', hash = '', element = ''] = process.argv.slice(2);
const match = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(size);
if (!root || !file || !match) {
  console.error('usage: node scripts/web-screenshot.mjs BUILD_DIR FILE.png [WIDTHxHEIGHT[@SCALE]] [LINK] [ID]');
  process.exit(2);
}
const [width, height, deviceScaleFactor] = [Number(match[1]), Number(match[2]), Number(match[3] ?? 1)];
const phone = width < 800;
const viewport = { width, height, deviceScaleFactor, isMobile: phone, hasTouch: phone };
const server = await serve(root);
const { browser, close } = await launch();
try {
  const { page, errors } = await openPage(browser, `${server.url}#${hash}`, viewport);
  // Every canvas has shown a picture, and none has changed for a while.
  await page.waitForFunction(() => [...document.querySelectorAll('canvas[data-frames]')].length > 0,
    { timeout: 20000 });
  let before;
  let now = '';
  do {
    before = now;
    await new Promise((resolve) => setTimeout(resolve, 400));
    now = await page.evaluate(() => [...document.querySelectorAll('canvas')].map((c) => c.dataset.frames).join());
  } while (now !== before);
  if (element) {
    const shown = await page.$(`#${element}`);
    if (!shown) throw new Error(`the page has no element #${element}`);
    await shown.screenshot({ path: file });
  } else {
    await page.screenshot({ path: file });
  }
  if (errors.length) throw new Error(errors.join('\n'));
} finally {
  await close();
  await server.close();
}
