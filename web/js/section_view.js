// The thin section: a slide of grains between the page's polars in parallel
// light, as the desktop's thin section window shows it. Its stage is the
// page's: turning it here turns the colour figure, and the figure's stage
// turns the slide. A tap or click centres a grain; the Bertrand lens hands the
// centred grain's mineral, direction of view and rotation to the page's
// fields, so that the colour figure above shows its interference figure. An
// unknown section's grain would be named by those fields: its figure shows
// in the eyepiece alone, turning with the slide's own stage.
import { captionText, drawOverlay } from './overlay.js';
import { SectionExercise } from './section_exercise.js';
import { sectionCore } from './section_core.js';
import { listenToPointer } from './stage_pointer.js';
import { wholeNumber, LARGEST_SEED } from './whole_number.js';

// The eyepiece is drawn at its device pixels, within these sides; the lens's
// figure, by the page's drawing workers, at most at LENS_MAX and enlarged
// beyond, as a drag's frames are.
const SIDE_MIN = 300;
const SIDE_MAX = 1000;
const LENS_MAX = 800;
const KEY_STEPS = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -10, PageUp: 10 };
const MIN_GRAINS = 1;
const MAX_GRAINS = 5000;
const GRAINS_MESSAGE = `The grains are a whole number from ${MIN_GRAINS} to ${MAX_GRAINS}.`;
// The fields the lens writes that name the grain (the rotation turns with the stage).
const GRAIN_KEYS = ['alpha', 'beta', 'gamma', 'phi', 'theta'];

const byId = (id) => document.getElementById(id);
const turned = (degrees) => ((degrees % 360) + 360) % 360;

export class SectionView {
  // core: core.js's; page: { settings() the link of the page's settings,
  // rotation() the stage's whole degrees, turn(degrees) turns the page's
  // stage, showGrain(fields) writes the lens's fields as a user would,
  // option(key) a setting's text now, figure: the colour figure's element,
  // drawLens(link, size, done(pixels)) draws a colour figure off the page }.
  constructor(core, page) {
    Object.assign(this, { core, page, section: sectionCore(core) });
    this.figure = byId('section-figure');
    this.labels = byId('section-labels');
    // While the lens is in: { grain, turn, mineral, fields } with the page's
    // fields showing the grain, or { grain, own: stage } with the eyepiece alone.
    this.lens = null;
    this.analyserIn = true;
    this.size = this.figure.width;
    this.exercise = new SectionExercise(this);
    this.fillSources();
    for (const id of ['section-source', 'section-seed'])
      byId(id).addEventListener('change', () => this.cut());
    // A new grain count cuts the unknown on the stage again, as the window's does.
    byId('section-grains').addEventListener('change', () => {
      if (this.exercise.running) this.exercise.recut();
      else this.cut();
    });
    byId('section-analyser').addEventListener('click', () => this.setAnalyser(!this.analyserIn));
    byId('section-lens').addEventListener('click', () => this.setLens(this.lens === null));
    this.listen();
    this.fit();
    this.cut();
    new ResizeObserver(() => {
      if (this.fit()) this.draw();
    }).observe(this.figure);
  }

  // The canvases at the eyepiece's device pixels; whether they changed.
  fit() {
    const css = this.figure.getBoundingClientRect().width;
    if (!(css > 0)) return false;
    const side = Math.max(SIDE_MIN, Math.min(SIDE_MAX, Math.round(css * devicePixelRatio)));
    if (side === this.size) return false;
    this.size = side;
    for (const canvas of [this.figure, this.labels]) {
      canvas.width = side;
      canvas.height = side;
    }
    return true;
  }

  fillSources() {
    const select = byId('section-source');
    const group = (label, entries) => {
      const g = document.createElement('optgroup');
      g.label = label;
      for (const [value, name] of entries) g.append(new Option(name, value));
      select.append(g);
    };
    group('Rocks', this.section.rocks().map((r) => [r.name, r.title]));
    group('One mineral', this.core.minerals.map((m) => [m.name, m.name]));
    select.value = 'granite';
  }

  // The grain count typed, or null (with its message) when unusable.
  grains() {
    const grains = wholeNumber(byId('section-grains').value, MIN_GRAINS, MAX_GRAINS);
    byId('section-grains').setAttribute('aria-invalid', String(grains === null));
    return grains;
  }

  // A new section of the chosen source, seed and grain count, which ends an
  // exercise; an unusable seed or count keeps the section and says why.
  cut() {
    const seed = wholeNumber(byId('section-seed').value, 0, LARGEST_SEED);
    const grains = this.grains();
    byId('section-seed').setAttribute('aria-invalid', String(seed === null));
    const problems = [];
    const source = byId('section-source').value;
    if (source === '') problems.push('Choose a rock or a mineral for a section of your own.');
    if (seed === null) problems.push(`The seed is a whole number from 0 to ${LARGEST_SEED}.`);
    if (grains === null) problems.push(GRAINS_MESSAGE);
    byId('section-message').textContent = problems.join(' ');
    if (problems.length > 0) return;
    this.setLens(false, { draw: false });
    this.section.cut(source, seed, grains);
    this.exercise.ended();
    this.draw();
  }

  // An exercise's unknown section on the stage (section_exercise.js).
  cutUnknown(seed, number) {
    const grains = this.grains();
    byId('section-message').textContent = grains === null ? GRAINS_MESSAGE : '';
    if (grains === null) return false;
    this.setLens(false, { draw: false });
    this.section.unknown(seed, number, grains);
    // The list would name it: it shows that an unknown is on the stage.
    byId('section-source').value = '';
    this.draw();
    return true;
  }

  // The slide's own angle: the page's rotation, less the centred grain's
  // turn while the lens shows that grain's figure on the page.
  stage() {
    if (this.lens?.own !== undefined) return this.lens.own;
    return turned(this.page.rotation() - (this.lens?.turn ?? 0));
  }

  // The slide turned to an angle, through the page's stage unless the lens
  // shows an unknown's figure in the eyepiece alone.
  turnTo(degrees) {
    if (this.lens?.own !== undefined) {
      this.lens.own = turned(degrees);
      this.draw();
      return;
    }
    this.page.turn(turned(turned(degrees) + (this.lens?.turn ?? 0)));
  }

  draw() {
    const settings = this.page.settings();
    if (!settings) return;
    const stage = this.stage();
    const size = this.size;
    const overlay = this.section.overlay(settings, size, stage);
    if (this.lens?.own !== undefined) {
      this.drawLensFigure(settings, stage, overlay);
      return;
    }
    this.show(this.section.draw(settings, size, stage), overlay, stage, false);
  }

  // The unknown grain's figure in the eyepiece: drawn by the page's workers
  // at most LENS_MAX across, the last picture shown until the newest is
  // ready; with the analyser out only the light, which the core gives at once.
  drawLensFigure(settings, stage, overlay) {
    const size = this.size;
    const side = Math.min(size, LENS_MAX);
    const link = this.section.lensLink(settings, stage);
    if (!this.analyserIn || link === '') {
      const light = this.section.lensFigure(settings, size, stage);
      if (light) this.show(light, overlay, stage, true);
      return;
    }
    this.page.drawLens(link, side, (pixels) => {
      // A picture for a lens since swung out, or for another side, is not shown.
      if (this.lens?.own !== stage || this.size !== size) return;
      this.show(side === size ? pixels : this.core.enlargeColour(pixels, side, size), overlay, stage, true);
    });
  }

  show(pixels, overlay, stage, lensFigure) {
    const size = this.size;
    this.figure.getContext('2d').putImageData(new ImageData(pixels, size, size), 0, 0);
    // The lens's figure has no scale bar.
    if (lensFigure) this.labels.getContext('2d').clearRect(0, 0, size, size);
    else drawOverlay(this.labels, overlay);
    byId('section-caption').textContent = captionText(overlay) + this.lensWords();
    this.figure.dataset.stage = String(stage);
    this.figure.dataset.lens = lensFigure ? 'eyepiece' : this.lens ? 'page' : 'out';
    this.figure.dataset.frames = String(Number(this.figure.dataset.frames ?? 0) + 1);
  }

  lensWords() {
    if (this.lens === null) return '';
    if (this.lens.own !== undefined) return ' · Bertrand lens in: the centred grain\'s figure';
    return ` · Bertrand lens in: the colour figure shows the centred grain's figure (${this.lens.mineral})`;
  }

  // After each change of the page's settings: the light or the stage may
  // have changed. Fields that no longer name the lens's grain swing it out.
  changed() {
    const named = this.lens?.fields;
    if (named && GRAIN_KEYS.some((key, i) => this.page.option(key) !== named[i])) {
      this.lens = null;
      this.showLens('');
    }
    this.draw();
  }

  // Picture pixels of a point in the figure's 300-system.
  pixel = ({ x, y }) => ({ px: ((x + 0.5) * this.size) / 300, py: ((y + 0.5) * this.size) / 300 });

  look(point) {
    const settings = this.page.settings();
    let text = '';
    if (settings && this.lens?.own !== undefined) {
      text = this.section.lensReadout(settings, point.x, point.y, this.stage());
    } else if (settings) {
      const { px, py } = this.pixel(point);
      text = this.section.readout(settings, this.size, px, py, this.stage());
    }
    byId('section-readout').textContent = text;
  }

  centreAt(point) {
    const { px, py } = this.pixel(point);
    if (this.section.centre(this.size, px, py, this.stage()) >= 0) this.draw();
  }

  listen() {
    let drag = null;  // { start, moved }
    listenToPointer(this.figure, {
      begin: (point) => {
        drag = { start: point, moved: false };
        this.core.dragBegin(this.stage(), point.x, point.y);
      },
      move: (point) => {
        const degrees = this.core.dragMove(point.x, point.y);
        if (drag === null || degrees === this.stage()) return;
        drag.moved = true;
        this.turnTo(degrees);
      },
      // A press that turned nothing centres the grain under it.
      end: () => {
        if (drag !== null && !drag.moved && this.lens === null) this.centreAt(drag.start);
        drag = null;
      },
      cancel: () => {
        drag = null;
      },
      look: (point) => this.look(point),
      away: () => {
        byId('section-readout').textContent = '';
      },
    });
    this.figure.addEventListener('keydown', (event) => this.key(event));
  }

  key(event) {
    const step = KEY_STEPS[event.key];
    if (step !== undefined) this.turnTo(this.stage() + step);
    else if (event.key === 'b' || event.key === 'B') this.setLens(this.lens === null);
    else if (event.key === 'a' || event.key === 'A') this.setAnalyser(!this.analyserIn);
    else return;
    event.preventDefault();
  }

  setAnalyser(inserted) {
    this.analyserIn = inserted;
    this.section.analyser(inserted);
    const button = byId('section-analyser');
    button.setAttribute('aria-pressed', String(inserted));
    button.textContent = inserted ? 'Analyser in' : 'Analyser out';
    this.draw();
  }

  // In: the centred grain's fields go to the page, whose colour figure then
  // shows its figure; an unknown's figure shows in the eyepiece alone. Out:
  // the stage's own angle goes back to the page.
  setLens(inserted, { draw = true } = {}) {
    if (inserted && this.lens === null) {
      const grain = this.section.centred();
      if (grain < 0) {
        this.showLens('The cross-hairs lie on the mount: tap a grain to centre it first.');
        return;
      }
      if (this.exercise.hidden()) {
        this.lens = { grain, own: this.stage() };
        this.showLens('The eyepiece shows the centred grain\'s interference figure: turn the stage to follow it.');
      } else {
        this.lensOnPage(grain);
      }
    } else if (!inserted && this.lens !== null) {
      const stage = this.stage();
      this.lens = null;
      this.showLens('');
      this.page.turn(stage);
    }
    if (draw) this.draw();
  }

  lensOnPage(grain) {
    const given = this.section.grainFields(grain, this.stage());
    if (given === null) return;
    const { mineral, fields } = given;
    // What the fields hold once written, which later changes are held to.
    this.lens = { grain, turn: this.section.grainTurn(grain), mineral, fields: null };
    this.page.showGrain(fields);
    this.lens.fields = GRAIN_KEYS.map((key) => this.page.option(key));
    this.showLens(`The colour figure shows this ${mineral} grain's interference figure.`);
    this.page.figure.scrollIntoView({ block: 'nearest' });
  }

  showLens(note) {
    byId('section-lens').setAttribute('aria-pressed', String(this.lens !== null));
    byId('section-lens-note').textContent = note;
  }
}
