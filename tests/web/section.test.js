// The page's thin section in headless Chromium against miravel-render
// --thin-section: the eyepiece pixel for pixel in the page's light, the stage
// shared with the colour figure, a grain centred by a click, and the
// Bertrand lens handing that grain to the page's fields.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { launch, openPage } from './browser.js';
import { canvasPixels, drawn, firstDifference, renderPath, rendered, webRoot } from './pixels.js';
import { scratchFolder } from './cli.js';
import { serve } from './static_server.js';

const LIMIT = { timeout: 120000 };
let chromium;
let server;
let scratch;

before(async () => {
  server = await serve(webRoot);
  chromium = await launch();
  scratch = await scratchFolder('section');
});

after(async () => {
  await chromium?.close();
  await server?.close();
  await scratch?.remove();
});

async function open(hash = '') {
  const { page, errors } = await openPage(chromium.browser, `${server.url}${hash}`, { width: 1280, height: 900 });
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });
  await drawn(page, 'section-figure');
  return { page, errors };
}

// The eyepiece's side: its device pixels on the page.
const sideOf = (page) => page.$eval('#section-figure', (e) => e.width);
const frames = (page) => page.$eval('#section-figure', (e) => Number(e.dataset.frames ?? 0));
const stageOf = (page) => page.$eval('#section-figure', (e) => Number(e.dataset.stage));
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

// Types a text into an input and lets it change, as a user leaving it does.
async function enter(page, id, text) {
  await page.$eval(`#${id}`, (e, t) => {
    e.value = t;
    e.dispatchEvent(new Event('change'));
  }, text);
}

// The page's eyepiece against miravel-render's picture: the section's rows
// of the file (a caption band follows), leaving out where either draws the
// scale bar's label, whose letters a canvas and Cairo shape differently.
async function differenceFromRender(page, png) {
  const side = await sideOf(page);
  if (png.width !== side) return `sides ${side} and ${png.width}`;
  const shown = await canvasPixels(page, 'section-figure');
  const labels = await canvasPixels(page, 'section-labels');
  let top = side;
  let bottom = -1;
  for (let i = 3; i < labels.length; i += 4) {
    if (labels[i] === 0) continue;
    const y = Math.floor(i / 4 / side);
    top = Math.min(top, y);
    bottom = Math.max(bottom, y);
  }
  assert.ok(bottom > top, 'the scale bar has its label');
  let covered = 0;
  for (let y = 0; y < side; y++) {
    for (let x = 0; x < side; x++) {
      if (y >= top - 6 && y <= bottom + 6 && x > side / 2) {
        covered++;
        continue;
      }
      const i = 4 * (y * side + x);
      for (let c = 0; c < 4; c++) {
        if (shown[i + c] !== png.data[i + c]) return `pixel (${x}, ${y}) channel ${c}: ${shown[i + c]} against ${png.data[i + c]}`;
      }
    }
  }
  assert.ok(covered < side * side / 10, 'the label box is small');
  return null;
}

const CASES = [
  { name: 'granite at start-up', hash: '', args: ['--thin-section', 'granite', '--seed', '1'] },
  { name: 'granite with gypsum, the stage at 30°', hash: '#plate=gypsum&rotation=30',
    args: ['--thin-section', 'granite', '--seed', '1', '--plate', 'gypsum', '--rotation', '30'] },
  { name: 'marble, seed 5, 60 grains, analyser out, sodium light', hash: '#light=sodium&thickness=45',
    source: 'marble', seed: '5', grains: '60', analyserOut: true,
    args: ['--thin-section', 'marble', '--seed', '5', '--grains', '60', '--analyser-out', '--light', 'sodium',
      '--thickness', '45', '--rotation', '180'] },
  { name: 'one mineral: kyanite, seed 9', hash: '#parallel', source: 'Kyanite', seed: '9',
    args: ['--thin-section', 'kyanite', '--seed', '9', '--parallel', '--rotation', '180'] },
];

describe('the thin section', () => {
  it('shows miravel-render --thin-section pixel for pixel, in the page\'s light', LIMIT, async () => {
    for (const c of CASES) {
      const { page, errors } = await open(c.hash);
      if (c.source) {
        const seen = await frames(page);
        await page.$eval('#section-seed', (e, s) => { e.value = s; }, c.seed);
        if (c.grains) await page.$eval('#section-grains', (e, g) => { e.value = g; }, c.grains);
        await page.select('#section-source', c.source);
        await drawn(page, 'section-figure', seen);
      }
      if (c.analyserOut) {
        const seen = await frames(page);
        await page.click('#section-analyser');
        await drawn(page, 'section-figure', seen);
        assert.equal(await page.$eval('#section-analyser', (e) => e.getAttribute('aria-pressed')), 'false');
        assert.match(await page.$eval('#section-caption', (e) => e.textContent), /no absorption \(pleochroism\) data/);
      }
      const size = String(await sideOf(page));
      const png = await rendered(scratch.folder, [...c.args, '--size', size], 'section');
      assert.equal(await differenceFromRender(page, png), null, c.name);
      const summary = execFileSync(renderPath, [...c.args, '--size', size, '-o', scratch.file('s.png')],
        { encoding: 'utf8' });
      const grains = /grains=(\d+)/.exec(summary)[1];
      assert.match(await page.$eval('#section-caption', (e) => e.textContent), new RegExp(`· ${grains} grains ·`));
      assert.deepEqual(errors, [], c.name);
      await page.close();
    }
  });

  it('turns with the page\'s stage, and its own keys turn the colour figure', LIMIT, async () => {
    const { page, errors } = await open('#rotation=40');
    assert.equal(await stageOf(page), 40);
    await page.focus('#section-figure');
    let seen = await frames(page);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('PageUp');
    await drawn(page, 'section-figure', seen);
    assert.equal(await stageOf(page), 51);
    assert.equal(await value(page, 'rotation'), '51');
    seen = await frames(page);
    await page.$eval('#rotation-slider', (e) => {
      e.value = '355';
      e.dispatchEvent(new Event('input'));
    });
    await drawn(page, 'section-figure', seen);
    assert.equal(await stageOf(page), 355);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('centres a clicked grain, and the Bertrand lens hands it to the colour figure', LIMIT, async () => {
    const { page, errors } = await open('#rotation=0');
    const listing = execFileSync(renderPath, ['--thin-section', 'granite', '--seed', '1', '--rotation', '0',
      '--list-grains', '-o', scratch.file('list.png')], { encoding: 'utf8' });
    const grains = [...listing.matchAll(/mineral=(.+?) phi=(\S+) theta=(\S+) turn=(\d+)/g)]
      .map(([, mineral, phi, theta, turn]) => ({ mineral, phi: Number(phi), theta: Number(theta), turn: Number(turn) }));
    // The lens with the cross-hairs on the slide's centre grain, then on
    // one clicked away from the centre: each time its mineral's indices and
    // its direction of view in the fields, and the rotation the stage's plus
    // its own turn.
    const lensShows = async () => {
      const seen = await frames(page);
      await page.click('#section-lens');
      await drawn(page, 'section-figure', seen);
      assert.equal(await page.$eval('#section-lens', (e) => e.getAttribute('aria-pressed')), 'true');
      const phi = Number(await value(page, 'phi'));
      const theta = Number(await value(page, 'theta'));
      const grain = grains.find((g) => Math.abs(g.phi - phi) < 0.06 && Math.abs(g.theta - theta) < 0.06);
      assert.ok(grain, `a grain of the section looks down φ ${phi}, θ ${theta}`);
      assert.equal(await page.$eval('#mineral', (e) => e.selectedOptions[0].textContent), grain.mineral);
      assert.equal(Number(await value(page, 'rotation')), grain.turn % 360);
      assert.equal(await stageOf(page), 0);
      return grain;
    };
    const first = await lensShows();
    // Swung out, the stage's own angle goes back to the page.
    let seen = await frames(page);
    await page.click('#section-lens');
    await drawn(page, 'section-figure', seen);
    assert.equal(await value(page, 'rotation'), '0');
    // The lens brought the colour figure into view: the slide is found again.
    await page.$eval('#section-figure', (e) => e.scrollIntoView());
    const box = await page.$eval('#section-figure', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width };
    });
    seen = await frames(page);
    await page.mouse.click(box.x + box.width * 0.7, box.y + box.width * 0.3);
    await drawn(page, 'section-figure', seen);
    const second = await lensShows();
    assert.notDeepEqual(second, first);
    // A field changed by hand no longer shows the grain: the lens swings out.
    await page.$eval('#alpha', (e) => {
      e.value = '1.6';
      e.dispatchEvent(new Event('input'));
    });
    await page.waitForFunction(() => document.getElementById('section-lens').getAttribute('aria-pressed') === 'false');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('hides an unknown section\'s minerals, shows its grain\'s figure in the eyepiece and judges the answer',
    LIMIT, async () => {
      const { page, errors } = await open('#rotation=0');
      const names = await page.$$eval('#mineral option', (options) => options.map((o) => o.textContent.toLowerCase()));
      await enter(page, 'section-exercise-seed', '4242');
      let seen = await frames(page);
      await page.click('#section-new-unknown');
      await drawn(page, 'section-figure', seen);
      assert.match(await page.$eval('#section-caption', (e) => e.textContent), /^Unknown section 1 · seed 4242 · /);
      assert.equal(await value(page, 'section-source'), '');
      // The readout at the cross-hairs names no mineral.
      await page.$eval('#section-figure', (e) => e.scrollIntoView());
      const box = await page.$eval('#section-figure', (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width };
      });
      await page.mouse.move(box.x + box.width / 2 + 1, box.y + box.width / 2 + 1);
      const readout = (await page.$eval('#section-readout', (e) => e.textContent)).toLowerCase();
      assert.match(readout, /^γ \d+ nm/);
      for (const name of names) assert.equal(readout.includes(name.split(' ')[0]), false, `${readout} names ${name}`);

      // The lens: the figure in the eyepiece, the page's fields and stage untouched.
      seen = await frames(page);
      await page.click('#section-lens');
      await drawn(page, 'section-figure', seen);
      assert.equal(await page.$eval('#section-figure', (e) => e.dataset.lens), 'eyepiece');
      assert.equal(await value(page, 'alpha'), '1.544');
      // The lens's figure is drawn at the eyepiece's side up to 800 pixels.
      const side = await sideOf(page);
      assert.ok(side >= 300 && side <= 800, `the eyepiece is ${side} pixels`);
      const eyepiece = await canvasPixels(page, 'section-figure');
      seen = await frames(page);
      await page.focus('#section-figure');
      await page.keyboard.press('ArrowRight');
      await drawn(page, 'section-figure', seen);
      assert.equal(await stageOf(page), 1);
      assert.equal(await value(page, 'rotation'), '0');

      // Answers: none is nothing scored; any other is judged, the open
      // questions wrong, and ends with the key's line.
      await page.click('#section-answer');
      assert.match(await page.$eval('#section-result', (e) => e.textContent), /^No question answered/);
      await page.select('#section-answer-kind', '1');
      await page.click('#section-answer');
      assert.match(await page.$eval('#section-result', (e) => e.textContent),
        /^Uniaxial or biaxial: (right|wrong)\nOptic sign: wrong\n(.|\n)*\d of \d right\.\n\n1\. /);

      // Revealed, the caption names the section; the lens then writes the
      // grain's fields, and the eyepiece's figure was miravel-render's for them.
      seen = await frames(page);
      await page.click('#section-reveal');
      await drawn(page, 'section-figure', seen);
      assert.match(await page.$eval('#section-caption', (e) => e.textContent), /revealed: .+ — .+ \d+/);
      assert.equal(await page.$eval('#section-answer', (e) => e.disabled), true);
      await page.click('#section-lens');
      assert.equal(await value(page, 'rotation'), '1');
      await page.click('#section-lens');
      await page.waitForFunction(() => document.getElementById('section-figure').dataset.lens === 'page');
      const turn = (Number(await value(page, 'rotation')) - 1 + 360) % 360;
      const mineral = await page.$eval('#mineral', (e) => e.selectedOptions[0].textContent);
      const png = await rendered(scratch.folder, ['--mineral', mineral, '--phi', await value(page, 'phi'),
        '--theta', await value(page, 'theta'), '--rotation', String(turn), '--colour', '--size', String(side)], 'lens');
      assert.equal(firstDifference(eyepiece, png.data, side), null);
      // Another grain count cuts the same unknown again, still revealed.
      await enter(page, 'section-grains', '40');
      const caption = await page.$eval('#section-caption', (e) => e.textContent);
      assert.match(caption, /^Unknown section 1 · seed 4242 · 40 grains · .* · revealed: /);
      assert.equal(await page.$eval('#section-lens', (e) => e.getAttribute('aria-pressed')), 'false');
      assert.deepEqual(errors, []);
      await page.close();
    });

  it('says what is wrong with a seed or a grain count, and keeps the section', LIMIT, async () => {
    const { page, errors } = await open();
    const before = await canvasPixels(page, 'section-figure');
    await enter(page, 'section-seed', '12a');
    await enter(page, 'section-grains', '0');
    const message = await page.$eval('#section-message', (e) => e.textContent);
    assert.match(message, /seed is a whole number/);
    assert.match(message, /grains are a whole number from 1 to 5000/);
    assert.equal(await page.$eval('#section-seed', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.deepEqual(await canvasPixels(page, 'section-figure'), before);
    // Usable again, the section is cut: one grain, so named.
    await enter(page, 'section-seed', '1');
    await enter(page, 'section-grains', '1');
    assert.equal(await page.$eval('#section-message', (e) => e.textContent), '');
    assert.match(await page.$eval('#section-caption', (e) => e.textContent), /· 1 grain ·/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
