// How the screen is laid out in the window: the 80 x 25 grid at the
// player's text size in CSS pixels (so that it follows the browser's
// zoom), made smaller only where it would not fit, and the reading layout
// (flow.js) where the grid's text would be too small to read. The text
// size is a setting; the base size and the cells' height are the style
// sheet's.
import { drawFlow, placesMatter } from './flow.js';
import { kRows } from './screen.js';
import { readSetting, writeSetting } from './store.js';

const kTextSizes = [0.6, 0.7, 0.8, 0.9, 1, 1.15, 1.3, 1.5, 1.75, 2];
const kTextSizeKey = 'plove-text-size';
// Text smaller than this on the grid is shown in the reading layout
// instead, unless the screen shows something whose place matters.
const kReadableFontPx = 14;

export class Layout {
  // doc is the document; grid the CellGrid, keptRows() the scrollback's
  // rows of the game being played and status the page's status object,
  // whose scale and flowing it sets.
  constructor(doc, grid, keptRows, status) {
    this.doc = doc;
    this.grid = grid;
    this.keptRows = keptRows;
    this.status = status;
    const $ = (id) => doc.getElementById(id);
    this.area = $('play');
    this.screen = $('screen');
    this.history = $('history');
    this.flow = $('flow');
    this.buttons = { smaller: $('smaller'), larger: $('larger') };
    const sheet = getComputedStyle(this.area);
    this.baseFontPx = parseFloat(sheet.getPropertyValue('--font-size'));
    this.cellHeightEm = parseFloat(sheet.getPropertyValue('--cell-height'));
    this.gridReadable = true;
  }

  storedTextSize() {
    const size = Number(readSetting(kTextSizeKey));
    return kTextSizes.includes(size) ? size : 1;
  }

  setTextSize(size) {
    this.area.style.setProperty('--font-size', `${this.baseFontPx * size}px`);
    this.buttons.smaller.disabled = size === kTextSizes[0];
    this.buttons.larger.disabled = size === kTextSizes[kTextSizes.length - 1];
    this.fit();
  }

  stepTextSize(step) {
    const at = kTextSizes.indexOf(this.storedTextSize());
    const size = kTextSizes[Math.max(0, Math.min(kTextSizes.length - 1, at + step))];
    writeSetting(kTextSizeKey, String(size));
    this.setTextSize(size);
  }

  // The cells are as wide as the characters of the font the browser
  // chose, in ems of the screen's font, whatever its size.
  measureCells() {
    const probe = this.doc.createElement('span');
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.style.fontSize = '100px'; // whole pixels of layout, so measured to 1/8000 em
    probe.textContent = 'M'.repeat(80);
    this.screen.append(probe);
    const width = probe.offsetWidth / 80;
    probe.remove();
    if (width > 0) this.area.style.setProperty('--cell-width', `${width / 100}em`);
  }

  // Fits the grid to the window: in one taller than wide (a phone held
  // upright) it is as wide as the window and its rows are spaced to fill
  // the height. Then chooses the grid or the reading layout.
  fit() {
    const { area, screen } = this;
    const width = area.clientWidth;
    const height = area.clientHeight;
    area.style.removeProperty('--cell-height');
    const natural = { width: screen.offsetWidth, height: screen.offsetHeight };
    if (!natural.width || !width || !height) return;
    const margin = 0.98;
    let scale = Math.min(1, margin * width / natural.width, margin * height / natural.height);
    const font = parseFloat(getComputedStyle(screen).fontSize);
    if (height > width) {
      scale = Math.min(1, margin * width / natural.width);
      const rows = (margin * height) / scale / kRows;
      area.style.setProperty('--cell-height', `${Math.max(rows, font * this.cellHeightEm)}px`);
      if (screen.offsetHeight * scale > height) {
        scale = Math.min(scale, margin * height / screen.offsetHeight);
      }
    }
    const left = (width - screen.offsetWidth * scale) / 2;
    const spare = height - screen.offsetHeight * scale;
    const top = height > width ? Math.min(spare / 2, 8) : spare / 2;
    const transform = `translate(${left}px, ${top}px) scale(${scale})`;
    screen.style.transform = transform;
    this.history.style.transform = transform;
    this.status.scale = scale;
    this.gridReadable = font * scale >= kReadableFontPx;
    this.choose();
  }

  // The grid or the reading layout, for the screen as it is now.
  choose() {
    const flowing = !this.gridReadable && !placesMatter(this.grid.text());
    if (flowing !== this.status.flowing) {
      this.status.flowing = flowing;
      this.area.classList.toggle('flowing', flowing);
      if (!flowing) this.flow.replaceChildren();
    }
    if (flowing) this.drawFlow();
  }

  drawFlow() {
    const { grid } = this;
    const cursorRow = Math.max(2, Math.min(kRows, grid.cursorRow));
    const rows = [];
    for (let row = 2; row <= cursorRow; ++row) rows.push(grid.cellsOf(row));
    drawFlow(this.doc, this.flow, {
      status: grid.cellsOf(1), kept: this.keptRows(), window: rows, cursor: !this.status.ended,
    });
    this.flow.scrollTop = this.flow.scrollHeight;
  }

  // Scrolls the reading layout by rows (positive: back); -Infinity to
  // its end.
  scrollFlow(rows) {
    const view = this.flow;
    if (rows === -Infinity) view.scrollTop = view.scrollHeight;
    else view.scrollBy(0, -rows * parseFloat(getComputedStyle(view).lineHeight));
  }

  rowHeightOnScreen() {
    return (this.screen.offsetHeight / kRows) * (this.status.scale || 1);
  }
}
