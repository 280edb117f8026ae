// The reading layout of narrow screens: the text window's rows as
// paragraphs whose words flow to the width of the screen, the status line
// above them. The rows the game wrapped at its 80 columns are joined again;
// what the game wrote is unchanged, only shown differently.
import { classOf, runsOf, statusParts } from './screen.js';

// A row the game filled this far was wrapped by it, and its paragraph
// goes on in the next row.
const kWrappedFrom = 60;
// The rows of the scrollback shown above the screen's.
export const kFlowRows = 300;

const trimmedRuns = (runs) => {
  const out = runs.map((r) => ({ ...r }));
  while (out.length && !out[out.length - 1].text.trimEnd()) out.pop();
  if (out.length) out[out.length - 1].text = out[out.length - 1].text.trimEnd();
  return out;
};

const textOf = (runs) => runs.map((r) => r.text).join('');

// Rows as runs ([{attr, text, single}]) to paragraphs, each a list of runs;
// a blank row is a paragraph of none, kept for the space it makes.
export function paragraphsOf(rows) {
  const paragraphs = [];
  let open = null; // the paragraph the last row may go on in
  for (const row of rows) {
    const runs = trimmedRuns(row);
    const text = textOf(runs);
    const goesOn = open && text && !/^[\s>]/.test(text);
    if (goesOn) {
      open.push({ attr: runs[0].attr, text: ' ', single: false }, ...runs);
    } else {
      paragraphs.push(runs);
    }
    const last = goesOn ? open : paragraphs[paragraphs.length - 1];
    open = text.length >= kWrappedFrom ? last : null;
  }
  return paragraphs;
}

// Whether the screen shows something whose place matters: lines or boxes
// drawn by the game (KEYS), or the COLOR menu.
export function placesMatter(rowTexts) {
  return rowTexts.slice(1).some((t) => /[\u2500-\u259f]/.test(t) || t.includes('Use function keys F1 - F8'));
}

function spansOf(doc, runs) {
  return runs.map(({ attr, text }) => {
    const span = doc.createElement('span');
    span.className = classOf(attr, false);
    span.textContent = text;
    return span;
  });
}

// Fills the reading view: the status line's parts, then the paragraphs of the
// kept rows and the screen's text window down to the cursor's row, the
// cursor at the end of the last. Rows are {chars, attrs}; `window` ends
// with the cursor's row.
export function drawFlow(doc, view, { status, kept, window, cursor }) {
  const head = doc.createElement('div');
  head.className = `flow-status ${classOf(status.attrs[0], false)}`;
  const line = String.fromCharCode(...status.chars);
  head.append(...statusParts(line).map((part) => {
    const span = doc.createElement('span');
    span.textContent = part;
    return span;
  }));
  const rows = kept.slice(-kFlowRows).concat(window).map(({ chars, attrs }) => runsOf(chars, attrs));
  const body = doc.createElement('div');
  body.className = 'flow-text';
  body.append(...paragraphsOf(rows).map((runs) => {
    const p = doc.createElement('p');
    p.append(...spansOf(doc, runs));
    return p;
  }));
  if (cursor && body.lastChild) {
    const caret = doc.createElement('span');
    caret.className = 'caret';
    body.lastChild.append(caret);
  }
  view.replaceChildren(head, body);
}
