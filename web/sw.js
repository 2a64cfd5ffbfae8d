// Holds the page's files so that it opens and works without a network. The
// network is asked first, so a new build shows as soon as it is served; the
// files kept are the fallback.
const CACHE = 'miravel-web';
const FILES = [
  './', 'index.html', 'style.css', 'screens.css', 'manifest.webmanifest', 'icon.svg', 'icon-256.png', 'miravel.js', 'miravel.wasm',
  'js/address_writer.js', 'js/aim.js', 'js/controls.js', 'js/core.js', 'js/fields.js', 'js/figure_pool.js',
  'js/figure_views.js', 'js/figure_worker.js', 'js/live_frames.js', 'js/main.js', 'js/offline.js', 'js/overlay.js',
  'js/presentation.js', 'js/request_sync.js', 'js/settings_form.js', 'js/stage_pointer.js',
  // The teaching half and saving.
  'teaching.css', 'worksheet.html', 'worksheet.css', 'js/teaching.js', 'js/teaching_core.js', 'js/chart_view.js',
  'js/exercise_view.js', 'js/save_view.js', 'js/worksheet.js', 'js/section_core.js', 'js/section_view.js',
  'js/section_exercise.js', 'js/whole_number.js', 'js/answer_form.js',
  'js/vendor/gifenc.esm.js',
  'js/vendor/gifenc.LICENSE.md',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())),
  );
});
