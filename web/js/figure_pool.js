// A pool of drawing workers, each with its own instance of the core (no
// shared memory, so any static server will do). The colour figure is split
// into bands of rows that idle workers take in turn; the isogyre figure goes
// whole to one. For each figure the latest request wins: only the newest
// request waits for its turn, older waiting ones are dropped, and a picture
// that finishes after a newer one is not shown, so a drag shows the stage
// where the pointer is now.

import { ISOGYRE_SIZE } from './core.js';

// Bands per worker: enough that workers finishing early take another band
// (the rows through the field's centre cost the most), few enough that
// messages stay cheap.
const BANDS_PER_WORKER = 3;

export class FigurePool {
  // onError(message) hears of a worker that failed.
  constructor(count, onError) {
    this.onError = onError;
    this.queue = [];  // jobs not yet handed to a worker
    this.running = new Map();  // job id → job
    this.nextId = 1;
    // kind → { latest: the drawing started last, waiting: the request not yet
    // started, inFlight: drawings under way, shown: the sequence number shown }
    this.figures = new Map();
    this.workers = [];
    const started = [];
    for (let i = 0; i < count; i++) {
      const worker = new Worker(new URL('./figure_worker.js', import.meta.url), { type: 'module' });
      worker.busy = true;  // until it says it is ready
      let ready = false;
      started.push(new Promise((resolve, reject) => {
        worker.onmessage = ({ data }) => {
          if ('ready' in data) {
            if (!data.ready) {
              reject(new Error(data.error));
              return;
            }
            worker.onmessage = ({ data: result }) => this.finished(worker, result);
            worker.busy = false;
            ready = true;
            resolve();
            this.dispatch();
          }
        };
        // Before it is ready the pool fails to start; after, the page hears of it.
        worker.onerror = (event) => {
          event.preventDefault();
          const message = event.message || 'a drawing worker failed';
          if (ready) this.onError(message);
          else reject(new Error(message));
        };
      }));
      this.workers.push(worker);
    }
    this.ready = Promise.all(started);
  }

  // Draws the size × size colour figure; done(pixels, settings, ms) gets the
  // RGBA bytes and the time from its first band handed out to its last back.
  drawColour(settings, size, done) {
    this.request('colour', { settings, size, done });
  }

  // Draws the size × size colour figure of other settings than the page's
  // (the thin section's Bertrand lens), as a figure of its own: a newer
  // request of either kind does not drop the other's.
  drawLens(settings, size, done) {
    this.request('lens', { settings, size, done });
  }

  // Draws the 300 × 300 isogyre figure; done(pixels, settings) gets the RGBA bytes.
  drawIsogyres(settings, done) {
    this.request('isogyres', { settings, size: ISOGYRE_SIZE, done });
  }

  // Whether a picture of the figure is under way or waiting.
  busy(kind) {
    const figure = this.figures.get(kind);
    return figure !== undefined && (figure.inFlight > 0 || figure.waiting !== null);
  }

  request(kind, drawing) {
    if (!this.figures.has(kind)) this.figures.set(kind, { latest: null, waiting: null, inFlight: 0, shown: 0 });
    const figure = this.figures.get(kind);
    drawing.kind = kind;
    figure.waiting = drawing;
    this.startWaiting();
    this.dispatch();
  }

  // A waiting drawing starts once the one before it has handed out all its
  // bands, so that no worker idles while the last bands of a picture finish;
  // at most two pictures of a figure are under way.
  startWaiting() {
    for (const figure of this.figures.values()) {
      const { latest, waiting } = figure;
      if (!waiting || figure.inFlight >= 2 || (latest && latest.undispatched > 0)) continue;
      figure.waiting = null;
      this.start(figure, waiting);
    }
  }

  start(figure, drawing) {
    const { kind, settings, size } = drawing;
    drawing.sequence = this.nextId;
    drawing.pixels = new Uint8ClampedArray(4 * size * size);
    const bands = kind === 'isogyres' ? 1 : Math.min(size, BANDS_PER_WORKER * this.workers.length);
    drawing.left = bands;
    drawing.undispatched = bands;
    figure.latest = drawing;
    figure.inFlight++;
    for (let b = 0; b < bands; b++) {
      const y0 = Math.floor((b * size) / bands);
      const y1 = Math.floor(((b + 1) * size) / bands);
      this.queue.push({ id: this.nextId++, kind, settings, size, y0, y1, drawing, figure });
    }
  }

  dispatch() {
    for (const worker of this.workers) {
      if (this.queue.length === 0) break;
      if (worker.busy) continue;
      const job = this.queue.shift();
      job.drawing.startedAt ??= performance.now();
      job.drawing.undispatched--;
      worker.busy = true;
      this.running.set(job.id, job);
      const { id, kind, settings, size, y0, y1 } = job;
      worker.postMessage({ id, kind, settings, size, y0, y1 });
      this.startWaiting();
    }
  }

  finished(worker, result) {
    worker.busy = false;
    const job = this.running.get(result.job);
    this.running.delete(result.job);
    if (job) {
      const { figure, drawing } = job;
      if (result.error) {
        drawing.failed = true;
        this.onError(result.error);
      } else {
        drawing.pixels.set(result.pixels, 4 * job.size * job.y0);
      }
      if (--drawing.left === 0) {
        figure.inFlight--;
        // A picture finished after a newer one is dropped.
        if (!drawing.failed && drawing.sequence > figure.shown) {
          figure.shown = drawing.sequence;
          drawing.done(drawing.pixels, drawing.settings, performance.now() - drawing.startedAt);
        }
      }
    }
    this.startWaiting();
    this.dispatch();
  }
}
