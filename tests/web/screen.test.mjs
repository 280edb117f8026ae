// The cell grid: rows of spans, their text the row's 80 characters.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
  CellGrid, classOf, kCols, kRows, newRows, runsOf, scoreOf, spokenText, statusParts,
} from '../../web/screen.js';
import { Announcer, withoutPrompt } from '../../web/announcer.js';
import { Scrollback } from '../../web/scrollback.js';

// Just enough of a document for the grid.
class FakeElement {
  constructor() { this.children = []; this.className = ''; this.style = {}; this.text = ''; }
  appendChild(child) { this.children.push(child); }
  replaceChildren(...children) { this.children = children; this.text = ''; }
  set textContent(text) { this.text = text; this.children = []; }
  get textContent() { return this.text + this.children.map((c) => c.textContent).join(''); }
}
const fakeDocument = { createElement: () => new FakeElement() };

const codes = (text) => [...text].map((c) => c.charCodeAt(0));
const row80 = (text) => codes(text.padEnd(kCols));

test('a row is runs of one attribute each', () => {
  const chars = codes('ab  cd');
  const attrs = [7, 7, 7, 0x17, 0x17, 0x8f];
  assert.deepEqual(runsOf(chars, attrs), [
    { attr: 7, text: 'ab ', single: false },
    { attr: 0x17, text: ' c', single: false },
    { attr: 0x8f, text: 'd', single: false },
  ]);
});

test('box lines stay in their run, glyphs a font may lack get a cell of their own', () => {
  const runs = runsOf(codes('┌─┐☺é'), [7, 7, 7, 7, 7]);
  assert.deepEqual(runs.map((r) => [r.text, r.single]),
    [['┌─┐', false], ['☺', true], ['é', false]]);
});

test('attributes become the colour classes: 16 foregrounds, 8 backgrounds, blinking', () => {
  assert.equal(classOf(0x07, false), 'f7 b0');
  assert.equal(classOf(0x1e, false), 'f14 b1');
  assert.equal(classOf(0x70, false), 'f0 b7');
  assert.equal(classOf(0xcf, true), 'f15 b4 blink cell');
});

test('the grid has 25 rows of 80 characters, and a drawn row reads back as drawn', () => {
  const grid = new CellGrid(fakeDocument, new FakeElement());
  assert.equal(grid.text().length, kRows);
  for (const row of grid.text()) assert.equal(row, ' '.repeat(kCols));
  const attrs = new Array(kCols).fill(7);
  attrs[0] = 0x70;
  grid.drawRow(1, row80(' Beach   Score: 0'), attrs);
  grid.drawRow(25, row80('│ end ┘'), new Array(kCols).fill(0x87));
  assert.equal(grid.rowText(1), ' Beach   Score: 0'.padEnd(kCols));
  assert.equal(grid.rowText(25), '│ end ┘'.padEnd(kCols));
  assert.equal(grid.rows[0].children[0].className, 'f0 b7');
  assert.equal(grid.rowText(2), ' '.repeat(kCols), 'other rows untouched');
});

test('the cursor is placed in cell units and hidden when asked', () => {
  const grid = new CellGrid(fakeDocument, new FakeElement());
  grid.setCursor(3, 24, true);
  assert.equal(grid.cursor.style.left, 'calc(2 * var(--cell-width))');
  assert.equal(grid.cursor.style.top, 'calc(23 * var(--cell-height))');
  assert.equal(grid.cursor.style.display, 'block');
  grid.setCursor(1, 1, false);
  assert.equal(grid.cursor.style.display, 'none');
});

test('the rows to announce are those new since the last look, scrolling or not', () => {
  const status = 'Beach   Score: 0';
  const screen = (...lines) => [status, ...lines, ...new Array(24 - lines.length).fill('')];
  const before = screen('You are on a beach.', '', '>');
  // Text added below, no scrolling; the prompt line now holds the command.
  assert.deepEqual(newRows(before, screen('You are on a beach.', '', '>look', 'A beach.', '', '>')),
    ['>look', 'A beach.', '>']);
  // A full window scrolled up by two rows.
  const full = Array.from({ length: 24 }, (_, i) => `line ${i}`);
  const scrolled = [...full.slice(2), 'line 24', 'line 25'];
  assert.deepEqual(newRows([status, ...full], [status, ...scrolled]), ['line 24', 'line 25']);
  // A cleared window with new text: all of it is new.
  assert.deepEqual(newRows(before, screen('COLOR MENU')), ['COLOR MENU']);
  assert.deepEqual(newRows(before, before), []);
});

test('spoken text leaves out the lines of boxes, runs of blanks and empty lines', () => {
  assert.equal(spokenText('┌──────┬─────┐\n│North │ Up  │\n└──────┴─────┘\n\n>'), 'North Up\n>');
  assert.equal(spokenText('  You are   here.  \n\n'), 'You are here.');
  assert.equal(spokenText('░▒▓█'), '');
});

test('the status line in parts, and its score', () => {
  const row = ' Sand Dunes                                  Score: 15    Time: 6:31 AM   ';
  assert.deepEqual(statusParts(row), ['Sand Dunes', 'Score: 15', 'Time: 6:31 AM']);
  assert.equal(scoreOf(row), 15);
  assert.equal(scoreOf(' Beach   Moves: 3'), null);
  assert.equal(scoreOf(' Pit   Score: -5'), -5);
});

test('the scrollback goes into a file and back, colours and blanks as they were', () => {
  const row = (text, attrs) => ({
    chars: Uint16Array.from(text.padEnd(kCols), (c) => c.charCodeAt(0)),
    attrs: Uint8Array.from(attrs),
  });
  const kept = new Scrollback();
  const plain = row('You are on a wide beach.', Array(kCols).fill(7));
  const coloured = row(' Beach   \u2500\u2500', [...Array(40).fill(0x70), ...Array(40).fill(0x1f)]);
  kept.keep(plain.chars, plain.attrs);
  kept.keep(coloured.chars, coloured.attrs);
  const again = new Scrollback();
  assert.equal(again.decode(kept.encode(), kCols), true);
  assert.deepEqual(again.rows, kept.rows);
  for (const damaged of ['not json', '["a", [7, 79]]', '["a", [7]]']) {
    const spoilt = new Scrollback();
    spoilt.keep(plain.chars, plain.attrs);
    assert.equal(spoilt.decode(new TextEncoder().encode(damaged), kCols), false, damaged);
    assert.equal(spoilt.rows.length, 1, 'nothing put back');
  }
});

test('the live region reads a turn without its prompt, a menu by its new rows, a new score, the end', () => {
  const rows = (status, ...text) => [status, ...text, ...Array(kRows - 1 - text.length).fill('')];
  const grid = { cursorRow: 1, rows: rows(' Beach  Score: 0'), text() { return this.rows; } };
  const speech = new Announcer(grid);
  speech.addText('Beach\nYou are on a wide beach.\n>');
  assert.equal(speech.turn(), 'Beach\nYou are on a wide beach.');
  grid.rows = rows(' Beach  Score: 0', 'Color Selection Menu', '', '>');
  grid.cursorRow = 4;
  assert.equal(speech.turn(), 'Color Selection Menu', 'drawn, not written');
  grid.rows = rows(' Beach  Score: 5', 'You win.');
  speech.addText('You win.\n>');
  assert.equal(speech.turn(), 'You win.\nScore: 5');
  speech.addText('*** The end ***\n');
  assert.equal(speech.end(), '*** The end ***\nThe game is over. Play again starts it afresh.');
  assert.equal(withoutPrompt('Beach\n>'), 'Beach');
  assert.equal(withoutPrompt('>'), '');
  assert.equal(withoutPrompt('a > b'), 'a > b');
});
