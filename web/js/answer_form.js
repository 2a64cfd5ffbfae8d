// The questions an exercise asks of a student (the colour figure's and the
// thin section's): uniaxial or biaxial, optic sign, 2V and the section, each
// of which may be left open. The form's controls are PREFIX-kind, -sign,
// -two-v and -section.
import { KINDS, SECTIONS } from './teaching_core.js';

const byId = (id) => document.getElementById(id);
const QUESTIONS = ['kind', 'sign', 'two-v', 'section'];

export function fillAnswerChoices(prefix) {
  const fill = (id, names) => names.forEach((name, i) => byId(`${prefix}-${id}`).append(new Option(name, String(i))));
  fill('kind', KINDS);
  fill('sign', ['positive (+)', 'negative (−)']);
  fill('section', SECTIONS);
}

// Every question open again.
export function clearAnswer(prefix) {
  for (const id of QUESTIONS) byId(`${prefix}-${id}`).value = '';
}

// { answer: { kind, sign, section (the core's enum values, or null when
// open), twoV (degrees or null) }, problem }: the problem is the message for
// a 2V that is no number of degrees from 0 to 90, or 'none' when every
// question is open, else ''.
export function readAnswer(prefix) {
  const chosen = (id) => (byId(`${prefix}-${id}`).value === '' ? null : Number(byId(`${prefix}-${id}`).value));
  const twoVText = byId(`${prefix}-two-v`).value.trim();
  const answer = {
    kind: chosen('kind'),
    sign: chosen('sign'),
    section: chosen('section'),
    twoV: /^[0-9]+(\.[0-9]+)?$/.test(twoVText) && Number(twoVText) <= 90 ? Number(twoVText) : null,
  };
  let problem = '';
  if (twoVText !== '' && answer.twoV === null) problem = 'The 2V answered is a number of degrees from 0 to 90.';
  else if (Object.values(answer).every((value) => value === null)) problem = 'none';
  return { answer, problem };
}
