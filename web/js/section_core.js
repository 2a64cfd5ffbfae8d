// The core's thin section behind plain JavaScript: a slide cut from a rock
// or a catalogue mineral, drawn in the light of the settings given (as
// core.js takes them), its readout, centring and the Bertrand lens's fields.

export function sectionCore(core) {
  const m = core.module;
  const text = (pointer) => m.UTF8ToString(pointer);
  const json = (pointer) => JSON.parse(text(pointer));
  return {
    // [{ name, title, source, measured }] in menu order.
    rocks: () => json(m._miravel_section_rocks()),
    // The grains cut, or -1 (the section kept) when nothing has that name.
    cut: (name, seed, grains) => core.withText(name, (p, n) => m._miravel_section_cut(p, n, seed, grains)),
    analyser: (inserted) => m._miravel_section_analyser(inserted ? 1 : 0),
    // The size × size eyepiece as RGBA bytes.
    draw(settings, size, stage) {
      core.use(settings);
      const pointer = m._miravel_section_draw(size, stage);
      return new Uint8ClampedArray(m.HEAPU8.subarray(pointer, pointer + 4 * size * size));
    },
    overlay(settings, size, stage) {
      core.use(settings);
      return json(m._miravel_section_overlay(size, stage));
    },
    // The readout's line at picture pixel (px, py), '' on the mount or outside.
    readout(settings, size, px, py, stage) {
      core.use(settings);
      return text(m._miravel_section_readout(size, px, py, stage));
    },
    // The grain brought to the cross-hairs, or -1.
    centre: (size, px, py, stage) => m._miravel_section_centre(size, px, py, stage),
    centred: () => m._miravel_section_centred(),
    grainTurn: (grain) => m._miravel_section_grain_turn(grain),
    // { mineral, fields: [[field, text]…] } for the lens, or null (no grain, or an unknown).
    grainFields: (grain, stage) => json(m._miravel_section_grain_fields(grain, stage)),
    // The exercise: the number-th unknown section of the seed (the grains
    // cut), the centred grain's answer judged ('' with none centred), the reveal.
    unknown: (seed, number, grains) => m._miravel_section_unknown(seed, number, grains),
    answer(settings, { kind, sign, twoV, section }, stage) {
      core.use(settings);
      return text(m._miravel_section_answer(kind ?? -1, sign ?? -1, twoV ?? NaN, section ?? -1, stage));
    },
    reveal: () => m._miravel_section_reveal(),
    // The centred grain's figure as the lens shows it in the eyepiece (RGBA), or null.
    lensFigure(settings, size, stage) {
      core.use(settings);
      const pointer = m._miravel_section_lens_figure(size, stage);
      return pointer === 0 ? null : new Uint8ClampedArray(m.HEAPU8.subarray(pointer, pointer + 4 * size * size));
    },
    // The link the drawing workers draw that figure from, '' with none centred.
    lensLink(settings, stage) {
      core.use(settings);
      return text(m._miravel_section_lens_link(stage));
    },
    // Its readout at (x, y) of the 300-system, '' outside.
    lensReadout(settings, x, y, stage) {
      core.use(settings);
      return text(m._miravel_section_lens_readout(x, y, stage));
    },
  };
}
