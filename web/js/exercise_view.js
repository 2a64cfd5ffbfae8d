// Exercises as the colour window sets them: unknowns drawn from a seed, the
// same for everyone who types it, each shown with the labels a student reads
// it by; the stage turns by a drag or the arrow keys, an answer is judged and
// the unknown may be revealed.
import { drawOverlay } from './overlay.js';
import { clearAnswer, fillAnswerChoices, readAnswer } from './answer_form.js';
import { LARGEST_SEED, wholeNumber } from './whole_number.js';

const SIZE = 600;
const KEY_STEPS = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -10, PageUp: 10 };

const byId = (id) => document.getElementById(id);

export class ExerciseView {
  // core: core.js's; teach: teachingCore(core); settings() the link of the
  // page's settings; mark(nm) moves the chart's marker; changed() follows a
  // new unknown or its end (the chart hides the names of its lines meanwhile).
  constructor(core, teach, { settings, mark, changed }) {
    Object.assign(this, { core, teach, settings, mark, changed });
    this.figure = byId('exercise-figure');
    this.labels = byId('exercise-labels');
    this.number = 0;
    fillAnswerChoices('answer');
    // A fresh seed each start, as in the colour window, unless one is typed.
    byId('exercise-seed').value = String(Math.floor(Math.random() * 1000000));
    this.useSeed();
    byId('exercise-seed').addEventListener('change', () => this.useSeed());
    byId('exercise-new').addEventListener('click', () => this.next());
    byId('exercise-submit').addEventListener('click', () => this.judge());
    byId('exercise-reveal').addEventListener('click', () => this.reveal());
    this.listen();
  }

  // A new seed starts its set from the first unknown; an unusable one keeps the set.
  useSeed() {
    const seed = wholeNumber(byId('exercise-seed').value, 0, LARGEST_SEED);
    const usable = seed !== null;
    byId('exercise-seed-message').textContent = usable ? '' : `The seed is a whole number from 0 to ${LARGEST_SEED}.`;
    byId('exercise-seed').setAttribute('aria-invalid', String(!usable));
    if (!usable) return;
    this.teach.seed(seed);
    this.number = 0;
    this.show();
    this.changed();
  }

  // A new unknown's answer starts unanswered, as the window's answer box does.
  next() {
    this.number = this.teach.next(byId('exercise-generated').checked);
    clearAnswer('answer');
    byId('exercise-result').textContent = '';
    this.show();
    this.changed();
  }

  // The unknown's figure and caption, or the prompt when none is set.
  show() {
    const settings = this.settings();
    const thickness = this.teach.thickness();
    const set = thickness !== null;
    for (const id of ['exercise-submit', 'exercise-reveal']) byId(id).disabled = !set;
    this.figure.hidden = !set;
    this.labels.hidden = !set;
    byId('exercise-caption').textContent = set
      ? `Unknown ${this.number} · t = ${Math.round(thickness)} µm`
      : 'Choose New unknown for a crystal to identify.';
    if (!set || !settings) return;
    const pixels = this.teach.figure(settings, SIZE);
    this.figure.getContext('2d').putImageData(new ImageData(pixels, SIZE, SIZE), 0, 0);
    drawOverlay(this.labels, this.teach.overlay(settings, SIZE, SIZE / 300));
    this.figure.dataset.frames = String(Number(this.figure.dataset.frames ?? 0) + 1);
  }

  // The pointer's place in the figure's 300-system, as figure_views.js finds it.
  point(event) {
    const box = this.figure.getBoundingClientRect();
    return {
      x: ((event.clientX - box.left) * 300) / box.width - 0.5,
      y: ((event.clientY - box.top) * 300) / box.height - 0.5,
    };
  }

  turn(degrees) {
    this.teach.turn(degrees);
    this.show();
  }

  listen() {
    let dragging = null;
    this.figure.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || dragging !== null) return;
      dragging = event.pointerId;
      this.figure.setPointerCapture(event.pointerId);
      const { x, y } = this.point(event);
      this.core.dragBegin(this.teach.stage() ?? 0, x, y);
      event.preventDefault();
    });
    this.figure.addEventListener('pointermove', (event) => {
      const { x, y } = this.point(event);
      const settings = this.settings();
      const readout = settings ? this.teach.readout(settings, x, y) : { inside: false };
      byId('exercise-readout').textContent = readout.inside ? readout.text : '';
      this.mark(readout.inside ? readout.retardationNm : null);
      if (event.pointerId !== dragging) return;
      const degrees = this.core.dragMove(x, y);
      if (degrees !== this.teach.stage()) this.turn(degrees);
    });
    const end = (event) => {
      if (event.pointerId === dragging) dragging = null;
    };
    this.figure.addEventListener('pointerup', end);
    this.figure.addEventListener('pointercancel', end);
    this.figure.addEventListener('keydown', (event) => {
      const step = KEY_STEPS[event.key];
      if (step === undefined || this.teach.stage() === null) return;
      event.preventDefault();
      this.turn(this.teach.stage() + step);
    });
  }

  // An answer with no question answered scores nothing and names nothing, as in the window.
  judge() {
    const { answer, problem } = readAnswer('answer');
    const result = byId('exercise-result');
    if (problem === 'none') {
      result.textContent = `No question answered, so nothing is scored and unknown ${this.number} stays unknown. ` +
        'Answer at least one question, or choose Reveal to see what it is.';
    } else {
      result.textContent = problem || this.teach.answer(answer);
    }
  }

  reveal() {
    byId('exercise-result').textContent = this.teach.reveal();
    this.show();
    this.changed();
  }
}
