// The page's fields: their names in the address (those of miravel-render's
// options), the core's field numbers, start-up texts and inline messages.

export const FIELDS = [
  { key: 'alpha', field: 0, label: 'α', startText: '1.544', example: '1.544' },
  { key: 'beta', field: 1, label: 'β', startText: '1.544', example: '1.544' },
  { key: 'gamma', field: 2, label: 'γ', startText: '1.553', example: '1.553' },
  { key: 'two-v', field: 3, label: '2V', startText: '0', example: '60' },
  { key: 'radius', field: 4, label: 'The radius of view', startText: '40', example: '40' },
  { key: 'phi', field: 5, label: 'ϕ', startText: '0', example: '30' },
  { key: 'theta', field: 6, label: 'θ', startText: '0', example: '30' },
  { key: 'rotation', field: 7, label: 'The rotation', startText: '180', example: '45' },
  { key: 'quality', check: 'quality', label: 'The quality', startText: '5', example: '5' },
  { key: 'thickness', check: 'thickness', label: 'The thickness', startText: '30', example: '30' },
];

// The fields of the core's field numbers, in order: the texts the figures read.
export const FIGURE_KEYS = FIELDS.filter((info) => info.field !== undefined).map((info) => info.key);

// The colour figure's choices as miravel-render names them, in the core's order.
export const LIGHTS = ['white', 'sodium'];
export const PLATES = ['none', 'gypsum', 'mica'];

export const INDEX_KEYS = ['alpha', 'beta', 'gamma'];

// The four drawing modes: bit 0 takes the optic angle from the indices, bit 1
// paints in sixteen greys.
export const START_MODE = 0;
export const usesIndices = (mode) => (mode & 1) !== 0;

// The message for a problem code of the core's field check ('' for none).
export function problemMessage(info, code) {
  switch (code) {
    case 0:
      return '';
    case 1:
      return `${info.label} is empty: enter a number such as ${info.example}.`;
    case 2:
      return `${info.label} must be one number, such as ${info.example}.`;
    case 3:
      return `${info.label} is too large for the figure.`;
    case 4:
      return `${info.label} must be above 0.`;
    case 5:
      return 'The radius of view must lie between 0° and 180°.';
    case 6:
      return 'The quality is a grid step from 1 to 32767 pixels.';
    case 7:
      return 'The thickness must lie between 0.1 µm and 10 000 µm (10 mm).';
    default:
      return `${info.label} cannot be read.`;
  }
}
