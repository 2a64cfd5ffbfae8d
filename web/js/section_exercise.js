// The thin section's exercise, as the thin section window's: unknown
// sections drawn one after another from a seed, the names gone from the
// caption and the readout; the centred grain's answer judged as the colour
// window's exercise judges it, and the reveal that names every grain.
import { clearAnswer, fillAnswerChoices, readAnswer } from './answer_form.js';
import { LARGEST_SEED, wholeNumber } from './whole_number.js';

const byId = (id) => document.getElementById(id);

export class SectionExercise {
  // view: the section view (section_view.js) that cuts and draws the unknowns.
  constructor(view) {
    this.view = view;
    this.number = 0;
    this.revealed = false;
    this.running = false;
    fillAnswerChoices('section-answer');
    // A fresh seed each start, as in the window, unless one is typed.
    byId('section-exercise-seed').value = String(Math.floor(Math.random() * 1000000));
    byId('section-exercise-seed').addEventListener('change', () => {
      this.number = 0;
      this.seed();
    });
    byId('section-new-unknown').addEventListener('click', () => this.next());
    byId('section-answer').addEventListener('click', () => this.judge());
    byId('section-reveal').addEventListener('click', () => this.reveal());
  }

  // While an unknown is on the stage and not revealed.
  hidden() {
    return this.running && !this.revealed;
  }

  // The exercise's seed, or null (with its message) when unusable.
  seed() {
    const seed = wholeNumber(byId('section-exercise-seed').value, 0, LARGEST_SEED);
    byId('section-exercise-seed').setAttribute('aria-invalid', String(seed === null));
    byId('section-exercise-message').textContent = seed === null
      ? `The seed is a whole number from 0 to ${LARGEST_SEED}.` : '';
    return seed;
  }

  next() {
    const seed = this.seed();
    if (seed === null || !this.view.cutUnknown(seed, this.number + 1)) return;
    this.cutSeed = seed;
    this.number += 1;
    this.running = true;
    this.revealed = false;
    clearAnswer('section-answer');
    byId('section-result').textContent = '';
    this.enable(true);
    this.view.draw();
  }

  // The unknown on the stage with the grain count typed now.
  recut() {
    if (!this.view.cutUnknown(this.cutSeed, this.number)) return;
    // Revealed, it stays so.
    if (this.revealed) this.view.section.reveal();
    this.view.draw();
  }

  // A section chosen by name ends the exercise: the next unknown is the seed's first.
  ended() {
    this.number = 0;
    this.running = false;
    this.revealed = false;
    this.enable(false);
  }

  enable(on) {
    byId('section-answer').disabled = !on;
    byId('section-reveal').disabled = !on;
  }

  judge() {
    const { answer, problem } = readAnswer('section-answer');
    const result = byId('section-result');
    if (problem === 'none') {
      result.textContent = 'No question answered, so nothing is scored. Answer at least one question about the ' +
        'centred grain, or choose Reveal to see what the section is.';
    } else if (problem) {
      result.textContent = problem;
    } else {
      const settings = this.view.page.settings();
      const text = settings ? this.view.section.answer(settings, answer, this.view.stage()) : '';
      result.textContent = text || 'Centre a grain first: click it.';
    }
  }

  reveal() {
    this.revealed = true;
    this.view.section.reveal();
    this.enable(false);
    byId('section-result').textContent = '';
    this.view.draw();
  }
}
