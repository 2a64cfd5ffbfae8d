// Whole numbers as the page's seeds and counts are typed.

// Seeds are whole numbers a double holds exactly, as miravel-render's --seed.
export const LARGEST_SEED = 2 ** 53;

// A whole number from low to high in the text (blanks around it allowed), or null.
export function wholeNumber(text, low, high) {
  const t = text.trim();
  if (!/^[0-9]+$/.test(t)) return null;
  const n = Number(t);
  return n >= low && n <= high ? n : null;
}
