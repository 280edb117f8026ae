// What the live region reads out for one game: each turn's new text as
// the game wrote it (drawn boxes included, their lines left out, the
// prompt too), or, for a screen drawn without writing text (a menu), its
// new rows; a new score; the screen of a game resumed; the game's end.
import { newRows, scoreOf, spokenText } from './screen.js';

// The prompt the game ends its turn with is not read out.
export const withoutPrompt = (spoken) => spoken.replace(/(^|\n)>$/, '');

export class Announcer {
  // grid: the CellGrid the game draws on.
  constructor(grid) {
    this.grid = grid;
    this.announced = grid.text(); // the rows as last read
    this.lastScore = null;
    this.newText = '';
    this.resumed = false;
    this.turns = 0;
  }

  addText(text) {
    this.newText += text;
  }

  markResumed() {
    this.resumed = true;
  }

  // What to read at this key wait ('' for nothing).
  turn() {
    const text = this.grid.text();
    let spoken = withoutPrompt(spokenText(this.newText));
    if (this.resumed) {
      spoken = withoutPrompt(spokenText(`Resumed where you left off.\n${text.slice(1).join('\n')}`));
      this.resumed = false;
    } else if (!spoken) {
      const cursorRow = this.grid.cursorRow - 1;
      const changed = text.filter((row, i) => i > 0 && i !== cursorRow && row !== this.announced[i]);
      if (changed.length) spoken = withoutPrompt(spokenText(newRows(this.announced, text).join('\n')));
    }
    const score = scoreOf(text[0]);
    if (this.lastScore !== null && score !== null && score !== this.lastScore) {
      spoken += `${spoken ? '\n' : ''}Score: ${score}`;
    }
    this.lastScore = score;
    this.announced = text;
    this.newText = '';
    this.turns += 1;
    return spoken;
  }

  // The last words of a game that has ended, and what comes next.
  end() {
    const last = withoutPrompt(spokenText(this.newText));
    this.newText = '';
    return `${last ? `${last}\n` : ''}The game is over. Play again starts it afresh.`;
  }
}
