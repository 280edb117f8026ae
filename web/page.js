// The web player's page: runs the interpreter (plove.js, plove.wasm) on
// the cell grid and ties the page's parts together. The game being played
// (player.js, run.js) and its module (interpreter.js); the keys (input.js,
// keys.js, keyqueue.js); what is read out (announcer.js); the layout
// (layout.js, flow.js); the scrollback (scrollback.js) and the view read
// back (history.js); the files kept in the browser (kept.js, storage.js,
// store.js, filelist.js); one tab a game (tabs.js, takeover.js); the games
// (games.js, recent.js); the bar (bar.js) and its questions
// (questions.js); the wheel, touch and drops (pointer.js); the messages
// beside the screen (messages.js); the page's listeners (setup.js).
import { firstGame, hasDescription, notFoundWords } from './games.js';
import { cannotStart } from './interpreter.js';
import { showMessage } from './messages.js';
import { Player } from './player.js';
import { CellGrid } from './screen.js';
import { setUp } from './setup.js';

const $ = (id) => document.getElementById(id);
// What tests and benchmarks read: how many key waits there have been, the
// time from Enter to the answer on screen, the first screen's time.
const status = (window.plove = {
  waits: 0, answerMs: [], firstScreenMs: null, flowing: false,
  get waiting() {
    return player.keys()?.waiting ?? false;
  },
  get ended() {
    return player.run?.ended ?? false;
  },
});
const player = new Player(new CellGrid(document, $('screen')), status);

setUp(player);
// A prefix with no files plays all the same: the interpreter says what is
// missing, after the page's own words, and the demo is offered.
firstGame(location.search, player.store).then((game) => {
  if (!hasDescription(game) && game.prefix) {
    showMessage(notFoundWords(game.prefix, game, location.href));
    $('play-demo').hidden = false;
  }
  return player.play(game, { keepMessage: true });
}).catch(cannotStart);
