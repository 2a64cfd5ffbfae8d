// The WebAssembly core: the catalogue, the rules by which field texts are
// read, and both figures with their labels and readout, behind plain
// JavaScript functions. The page and each of its drawing workers load one.
import createMiravel from '../miravel.js';

// The side of the isogyre figure, fixed by the core.
export const ISOGYRE_SIZE = 300;

export async function loadCore() {
  const m = await createMiravel();
  const calls = coreCalls(m);
  return { ...settingsCalls(m, calls), ...figureCalls(m, calls) };
}

// What both halves of the core's functions share: texts passed in and out,
// bytes copied, the request set from a link.
function coreCalls(m) {
  // Passes a text to the core as its UTF-8 bytes on the heap and their count,
  // whatever its length: a NUL in the text is one more byte, not its end.
  function withText(text, use) {
    const length = m.lengthBytesUTF8(text);
    const pointer = m._malloc(length + 1);
    if (pointer === 0) throw new Error('out of memory');
    try {
      m.stringToUTF8(text, pointer, length + 1);
      return use(pointer, length);
    } finally {
      m._free(pointer);
    }
  }

  // A copy of bytes the core returned (its heap may move at the next call).
  const copied = (pointer, length) => new Uint8ClampedArray(m.HEAPU8.subarray(pointer, pointer + length));
  const json = (pointer) => JSON.parse(m.UTF8ToString(pointer));

  // The core's figure request from a link ("#alpha=1.5&labels"); the
  // link's errors as [{ key, message }].
  const setLink = (link) => json(withText(link, (p, n) => m._miravel_set_link(p, n)));
  // What each figure is drawn from: a link, which the core reads into its request.
  const use = (link) => setLink(link);
  const text = (pointer) => m.UTF8ToString(pointer);
  const option = (key) => withText(key, (p, n) => text(m._miravel_option(p, n)));

  // The look-down aims in the core's order, as its option table lists them.
  const aims = json(m._miravel_options_json()).find((o) => o.key === 'look-down')?.choices.map((c) => c.id) ?? [];
  const aimOf = (name) => aims.indexOf(name);

  return { withText, copied, json, setLink, use, text, option, aimOf };
}

// The catalogue, the option table and the request's settings, and the rules
// by which field texts are read.
function settingsCalls(m, { withText, json, setLink, use, text, option }) {
  const count = m._miravel_mineral_count();
  const minerals = [];
  for (let i = 0; i < count; i++) {
    minerals.push({
      index: i,
      name: m.UTF8ToString(m._miravel_mineral_name(i)),
      title: m.UTF8ToString(m._miravel_mineral_title(i)),
      group: m.UTF8ToString(m._miravel_mineral_group(i)),
    });
  }

  return {
    // The module, the settings' setter and the passing of texts, for the
    // page's teaching functions (teaching_core.js) and the thin section.
    module: m,
    use,
    withText,
    minerals,
    // The core's option table: [{ key, kind, label, help, default, min, max, choices }].
    options: () => json(m._miravel_options_json()),
    setLink,
    // One setting of the request: '' or the message naming the setting.
    setOption: (key, value) => withText(key, (kp, kn) => withText(value,
      (vp, vn) => text(m._miravel_set_option(kp, kn, vp, vn)))),
    // The setting's value text now.
    option,
    // The link that gives the request back, "#" and its non-default settings.
    link: () => text(m._miravel_link()),
    // The text choosing the entry writes into field 0 to 3 (α, β, γ, 2V).
    mineralFieldText: (index, field) => m.UTF8ToString(m._miravel_mineral_field_text(index, field)),
    // The entry a name names, or -1.
    findMineral: (name) => withText(name, (p, n) => m._miravel_find_mineral(p, n)),
    // The 2V field's text for three indices (each taken as a single).
    twoVText: (alpha, beta, gamma) => m.UTF8ToString(m._miravel_two_v_text(alpha, beta, gamma)),
    // The number of a text that is one number, else NaN.
    strictNumber: (text) => withText(text, (p, n) => m._miravel_strict_number(p, n)),
    // 0 when the text is a usable value of the field, else a problem code.
    checkField: (field, text) => withText(text, (p, n) => m._miravel_check_field(field, p, n)),
    checkThickness: (text) => withText(text, (p, n) => m._miravel_check_thickness(p, n)),
    checkQuality: (text) => withText(text, (p, n) => m._miravel_check_quality(p, n)),
    // Rounding to a whole number, ties to even, saturating at 16 bits.
    cint: (value) => m._miravel_cint(value),

  };
}

// Both figures with their labels and readout, the aims and the stage drag.
function figureCalls(m, { copied, json, use, option, aimOf }) {
  return {
    // The 300 × 300 isogyre figure as RGBA bytes.
    drawIsogyres(settings) {
      use(settings);
      return copied(m._miravel_draw_isogyres(), 4 * ISOGYRE_SIZE * ISOGYRE_SIZE);
    },
    // Rows [y0, y1) of the size × size colour figure as RGBA bytes.
    drawColourRows(settings, size, y0, y1) {
      use(settings);
      return copied(m._miravel_draw_colour_rows(size, y0, y1), 4 * size * (y1 - y0));
    },
    // A colour figure of side `size` (RGBA bytes) shown at `side`, as the
    // desktop shows a drag's smaller frames.
    enlargeColour(pixels, size, side) {
      const pointer = m._malloc(pixels.length);
      if (pointer === 0) throw new Error('out of memory');
      try {
        m.HEAPU8.set(pixels, pointer);
        return copied(m._miravel_enlarge_colour(pointer, size, side), 4 * side * side);
      } finally {
        m._free(pointer);
      }
    },
    // The labels and caption of the size × size colour figure.
    overlay(settings, size) {
      use(settings);
      return json(m._miravel_overlay(size));
    },
    // What the colour figure shows at (x, y) of the 300-system.
    readout(settings, x, y) {
      use(settings);
      return json(m._miravel_readout(x, y));
    },
    lookDownApplies(settings, name) {
      use(settings);
      return m._miravel_look_down_applies(aimOf(name)) === 1;
    },
    // φ and θ texts of the preset, or null where it does not apply.
    lookDown(settings, name) {
      use(settings);
      if (m._miravel_look_down(aimOf(name)) !== 1) return null;
      return { phi: option('phi'), theta: option('theta') };
    },
    // The rotation text of the 45° position, or null where there is no trace to turn.
    diagonal(settings) {
      use(settings);
      return m._miravel_diagonal() === 1 ? option('rotation') : null;
    },
    // The stage drag of the desktop's colour window, in the 300-system.
    dragBegin: (rotation, x, y) => m._miravel_drag_begin(rotation, x, y),
    dragMove: (x, y) => m._miravel_drag_move(x, y),
  };
}
