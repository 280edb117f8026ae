// One game's run: what belongs to the game being played, made fresh for
// each game, so that nothing of the last one is left to reset.
import { Announcer } from './announcer.js';
import { Scrollback } from './scrollback.js';

export class GameRun {
  // game is {name, files}; grid the CellGrid; keys the KeyQueue it reads.
  constructor(game, grid, keys) {
    this.game = game;
    this.keys = keys;
    this.speech = new Announcer(grid); // what the live region reads
    this.scrollback = new Scrollback();
    this.files = null; // its KeptFiles, once the module is up
    this.ended = false;
    this.stopped = false; // left for a new game or another tab
  }
}
