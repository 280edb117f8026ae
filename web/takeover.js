// One tab a game, as the player sees it: a game open in another tab waits
// until it is taken over here, and one taken over by another tab stops.
import { hideElsewhere, showElsewhere } from './questions.js';

// Another tab plays the game of the run `mine`: this one waits until the
// player takes it over. Resolves then.
export function askToTakeOver(player, mine) {
  return new Promise((resolve) => {
    if (!player.isLive(mine)) return;
    showElsewhere(`${mine.game.name} is open in another tab.`,
      'Take it over here (the other tab stops), or leave it and go on there.', () => {
        hideElsewhere();
        resolve();
      });
  });
}

// Another tab took the game over: this one draws and keeps nothing more.
export function takenOver(player, mine) {
  if (!player.isLive(mine)) return;
  mine.stopped = true;
  showElsewhere(`${mine.game.name} was taken over by another tab.`,
    'It goes on there. Take it back to play it here.', () => player.play(mine.game, { steal: true }));
}
