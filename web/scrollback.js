// What scrolled off the screen, kept for reading back: rows of 80
// characters (UTF-16 code units) and 80 PC attributes, oldest first. It
// goes into a file beside the kept game, so that a reload reads back as
// far as before.

export const kKeptRows = 2000;
// The rows written to the file: enough to read back a long while, little
// enough to write after every turn.
export const kSavedRows = 500;

export class Scrollback {
  constructor() {
    this.rows = []; // {chars, attrs}
    this.offset = 0; // rows back from the live screen, 0 for none
    this.changed = false; // since the last encode()
    this.decodedRows = null; // rows read from the file, until the first turn after
  }

  keep(chars, attrs) {
    this.rows.push({ chars, attrs });
    if (this.rows.length > kKeptRows) this.rows.shift();
    this.changed = true;
  }

  clear() {
    this.rows = [];
    this.offset = 0;
    this.changed = true;
  }

  // Moves the view by rows (positive: back); -Infinity returns to the
  // live screen. Gives whether it moved.
  scroll(rows) {
    const offset = Math.max(0, Math.min(this.rows.length, this.offset + rows));
    if (offset === this.offset) return false;
    this.offset = offset;
    return true;
  }

  // The last rows as a file: one line of JSON a row, its text with the
  // trailing blanks of its last colour left out and its attributes as
  // runs [attr, count, ...].
  encode() {
    this.changed = false;
    const lines = this.rows.slice(-kSavedRows).map(({ chars, attrs }) => {
      const runs = [];
      for (let i = 0; i < attrs.length; ++i) {
        if (runs.length && runs[runs.length - 2] === attrs[i]) ++runs[runs.length - 1];
        else runs.push(attrs[i], 1);
      }
      let end = chars.length;
      const lastRun = runs[runs.length - 1];
      while (end > chars.length - lastRun && chars[end - 1] === 32) --end;
      return JSON.stringify([String.fromCharCode(...chars.subarray(0, end)), runs]);
    });
    return new TextEncoder().encode(lines.join('\n'));
  }

  // Puts back rows from such a file; a file that cannot be read puts back
  // nothing. Gives whether it read.
  decode(bytes, width) {
    const rows = [];
    try {
      for (const line of new TextDecoder().decode(bytes).split('\n')) {
        if (!line) continue;
        const [text, runs] = JSON.parse(line);
        const chars = new Uint16Array(width).fill(32);
        for (let i = 0; i < Math.min(text.length, width); ++i) chars[i] = text.charCodeAt(i);
        const attrs = new Uint8Array(width);
        let at = 0;
        for (let r = 0; r + 1 < runs.length; r += 2) {
          attrs.fill(runs[r], at, Math.min(width, at + runs[r + 1]));
          at += runs[r + 1];
        }
        if (at !== width) throw new Error('not a row');
        rows.push({ chars, attrs });
      }
    } catch {
      return false;
    }
    this.rows = rows;
    this.offset = 0;
    this.changed = false;
    this.decodedRows = rows.length;
    return true;
  }

  // The game kept its screen before the prompt that ended the turn: a
  // resumed game prints that again, and the rows it scrolls off are those
  // the file ends with. Those are dropped once.
  dropRepeated() {
    const end = this.decodedRows;
    this.decodedRows = null;
    const n = end === null || end === undefined ? 0 : this.rows.length - end;
    if (n <= 0 || n > end) return;
    const same = (a, b) => a.chars.every((c, i) => c === b.chars[i]) &&
      a.attrs.every((c, i) => c === b.attrs[i]);
    for (let i = 0; i < n; ++i) if (!same(this.rows[end - n + i], this.rows[end + i])) return;
    this.rows.splice(end, n);
  }
}
