// The 80 x 25 cell grid as DOM text: one element per row whose text is the
// row's 80 characters, made of spans that share a PC attribute (foreground
// in bits 0..3, background in 4..6, blinking in bit 7).

export const kCols = 80;
export const kRows = 25;

// Characters the monospace font is sure to have at one cell's width; any
// other gets a span of its own, one cell wide, in case a fallback font
// draws it wider.
function fitsTheGrid(code) {
  return code < 0x250 || (code >= 0x2500 && code <= 0x259f);
}

// A row's cells as runs: [{attr, text, single}], single marking a run of one
// character that must be held to one cell's width.
export function runsOf(chars, attrs) {
  const runs = [];
  for (let i = 0; i < chars.length; ++i) {
    const ch = String.fromCharCode(chars[i]);
    const single = !fitsTheGrid(chars[i]);
    const last = runs[runs.length - 1];
    if (last && !single && !last.single && last.attr === attrs[i]) {
      last.text += ch;
    } else {
      runs.push({ attr: attrs[i], text: ch, single });
    }
  }
  return runs;
}

export function classOf(attr, single) {
  let name = `f${attr & 15} b${(attr >> 4) & 7}`;
  if (attr & 0x80) name += ' blink';
  if (single) name += ' cell';
  return name;
}

export class CellGrid {
  // doc is the document; screen the element the rows go into.
  constructor(doc, screen) {
    this.doc = doc;
    this.rows = [];
    this.cells = [];
    for (let row = 1; row <= kRows; ++row) {
      const el = doc.createElement('div');
      el.className = 'row';
      el.textContent = ' '.repeat(kCols);
      screen.appendChild(el);
      this.rows.push(el);
    }
    this.cursor = doc.createElement('div');
    this.cursor.className = 'cursor';
    screen.appendChild(this.cursor);
    this.setCursor(1, 1, false);
  }

  drawRow(row, chars, attrs) {
    const el = this.rows[row - 1];
    if (!el) return;
    el.replaceChildren(...this.spansOf(chars, attrs));
    this.cells[row - 1] = { chars: Uint16Array.from(chars), attrs: Uint8Array.from(attrs) };
  }

  // A row's characters and attributes as last drawn (blank before).
  cellsOf(row) {
    return this.cells[row - 1] || { chars: new Uint16Array(kCols).fill(32), attrs: new Uint8Array(kCols).fill(7) };
  }

  // A row element of its own, as the screen would show the cells.
  rowElement(chars, attrs) {
    const el = this.doc.createElement('div');
    el.className = 'row';
    el.replaceChildren(...this.spansOf(chars, attrs));
    return el;
  }

  spansOf(chars, attrs) {
    return runsOf(chars, attrs).map(({ attr, text, single }) => {
      const span = this.doc.createElement('span');
      span.className = classOf(attr, single);
      span.textContent = text;
      return span;
    });
  }

  // The underline cursor at a screen cell (1-based), in cell units so that
  // the style sheet decides the cell's size.
  setCursor(col, row, visible) {
    this.cursorRow = row;
    const style = this.cursor.style;
    style.left = `calc(${col - 1} * var(--cell-width))`;
    style.top = `calc(${row - 1} * var(--cell-height))`;
    style.display = visible ? 'block' : 'none';
  }

  rowText(row) {
    return this.rows[row - 1].textContent;
  }

  text() {
    return this.rows.map((el) => el.textContent);
  }
}

// The rows that are new since the screen looked like before (arrays of row
// texts). The text window (rows 2..25) may have scrolled: the old rows,
// shifted up by the amount that lines up the most of them, are taken as
// still there, and what follows them is new. Blank rows are left out.
export function newRows(before, after) {
  const top = 1; // index of row 2
  const n = after.length;
  let kept = top; // index of the first new row
  for (let shift = 0; shift < n - top; ++shift) {
    let i = top;
    let text = false;
    while (i + shift < n && before[i + shift] === after[i]) {
      text ||= after[i].trim() !== '';
      ++i;
    }
    if (text && i > kept) kept = i;
  }
  return after.slice(kept).filter((t) => t.trim() !== '').map((t) => t.trimEnd());
}

// Text as a screen reader should hear it: the lines and blocks of boxes
// are left out, runs of blanks become one, empty lines go.
export function spokenText(text) {
  return text.split('\n')
    .map((line) => line.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim())
    .filter(Boolean)
    .join('\n');
}

// The status line's parts (room, score, time ...), apart by two blanks or more.
export function statusParts(row) {
  return spokenText(row.replace(/ {2,}/g, '\n')).split('\n').filter(Boolean);
}

// The score the status line shows, or null.
export function scoreOf(row) {
  const m = /Score:\s*(-?\d+)/.exec(row);
  return m ? Number(m[1]) : null;
}
