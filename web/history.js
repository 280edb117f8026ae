// The view of the game read back, over the live screen.
import { kRows } from './screen.js';

const $ = (id) => document.getElementById(id);

// The view while reading back: the status line, then the 24 rows that end
// `offset` rows above the bottom of the kept rows and the live screen.
export function showHistory(grid, scrollback) {
  const view = $('history');
  const reading = scrollback.offset > 0;
  view.hidden = !reading;
  $('reading').hidden = !reading;
  if (!reading) {
    view.replaceChildren();
    return;
  }
  const kept = scrollback.rows.slice(-(scrollback.offset + kRows - 1))
    .map(({ chars, attrs }) => grid.rowElement(chars, attrs));
  const all = kept.concat(grid.rows.slice(1).map((r) => r.cloneNode(true)));
  const end = all.length - scrollback.offset;
  view.replaceChildren(grid.rows[0].cloneNode(true), ...all.slice(Math.max(0, end - (kRows - 1)), end));
}
