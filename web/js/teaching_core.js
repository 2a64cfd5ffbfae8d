// The core's teaching functions behind plain JavaScript: the Michel-Lévy
// chart, exercises of seeded unknowns and the worksheet, each drawn for the
// settings given as core.js takes them.

// The chart's retardation span and thickness, as the colour window's chart.
export const CHART_MAX_NM = 2000;
export const CHART_MAX_UM = 60;

// Answers cross as the core's enum values, -1 for a question left open.
export const KINDS = ['uniaxial', 'biaxial'];
export const SECTIONS = ['optic axis', 'acute bisectrix', 'obtuse bisectrix', 'optic normal', 'off-centre optic axis'];

// What each group of calls needs of the module.
function calls(core) {
  const m = core.module;
  const text = (pointer) => m.UTF8ToString(pointer);
  const json = (pointer) => JSON.parse(text(pointer));
  const rgba = (pointer, length) => (pointer === 0 ? null : new Uint8ClampedArray(m.HEAPU8.subarray(pointer, pointer + length)));
  return { m, text, json, rgba };
}

function chartCalls(core, { m, json, rgba }) {
  return {
    // The width × height chart's colours as RGBA bytes.
    chart(settings, width, height) {
      core.use(settings);
      return rgba(m._miravel_chart(width, height, CHART_MAX_NM), 4 * width * height);
    },
    // Its lines and numbers as overlay JSON, with the marker at markerNm (or none when null).
    chartOverlay(settings, width, height, markerNm, scale) {
      core.use(settings);
      const marked = markerNm === null ? 0 : 1;
      return json(m._miravel_chart_overlay(width, height, CHART_MAX_NM, marked, markerNm ?? 0, scale));
    },
    thicknessAt: (height, y) => m._miravel_chart_thickness_at(height, y),
  };
}

function unknownCalls(core, { m, json, rgba }) {
  return {
    // A seed starts its set of unknowns again from the first.
    seed: (seed) => m._miravel_exercise_seed(seed),
    // The next unknown, from the catalogue or generated: its number.
    next: (generated) => m._miravel_exercise_new(generated ? 1 : 0),
    // The unknown's stage in degrees and thickness in µm, or null when none is set.
    stage: () => {
      const degrees = m._miravel_exercise_stage();
      return degrees < 0 ? null : degrees;
    },
    thickness: () => m._miravel_exercise_thickness() || null,
    turn: (degrees) => m._miravel_exercise_turn(degrees),
    // The unknown's size × size colour figure as RGBA bytes, its labels and its readout.
    figure(settings, size) {
      core.use(settings);
      return rgba(m._miravel_exercise_figure(size), 4 * size * size);
    },
    overlay(settings, size, scale) {
      core.use(settings);
      return json(m._miravel_exercise_overlay(size, scale));
    },
    readout(settings, x, y) {
      core.use(settings);
      return json(m._miravel_exercise_readout(x, y));
    },
  };
}

function answerCalls(core, { m, text, json, rgba }) {
  return {
    // The questions its section asks.
    questions() {
      const bits = m._miravel_exercise_questions();
      return { kind: (bits & 1) !== 0, sign: (bits & 2) !== 0, twoV: (bits & 4) !== 0 };
    },
    // The verdict of an answer { kind, sign, section (the enums' values or
    // null), twoV (degrees or null) }, as answer_form.js reads it.
    answer: (a) => text(m._miravel_exercise_answer(a.kind ?? -1, a.sign ?? -1, a.twoV ?? NaN, a.section ?? -1)),
    // Ends the unknown: its line of the answer key.
    reveal: () => text(m._miravel_exercise_reveal()),
    // The worksheet's A4 layout in points, and each unknown's figure and labels.
    worksheet(settings, count, seed, generated) {
      core.use(settings);
      return json(m._miravel_worksheet(count, seed, generated ? 1 : 0));
    },
    worksheetFigure: (index, size) => rgba(m._miravel_worksheet_figure(index, size), 4 * size * size),
    worksheetOverlay: (index, size) => json(m._miravel_worksheet_overlay(index, size)),
  };
}

export function teachingCore(core) {
  const shared = calls(core);
  return { ...chartCalls(core, shared), ...unknownCalls(core, shared), ...answerCalls(core, shared) };
}
