// A game is played in one tab at a time: each tab holds a Web Lock named
// after its game while it plays it. A second tab opening the game is told
// and may take it over; the first then stops, and is told so in turn.
// Without Web Locks (a page not served from a secure origin) every tab
// plays; the store still removes nothing a tab did not remove itself.

const lockName = (game) => `plove-game:${game}`;

// Asks for the lock; resolves to a function that gives it up (resolving
// once it is free), or to null when another tab has it and `steal` is not
// set. `lost` is called when another tab takes it away.
function request(locks, game, steal, lost) {
  return new Promise((resolve) => {
    let release;
    const held = new Promise((r) => (release = r));
    const options = steal ? { steal: true } : { ifAvailable: true };
    const freed = locks.request(lockName(game), options, (lock) => {
      if (!lock) {
        resolve(null);
        return undefined;
      }
      resolve(() => {
        release();
        return freed;
      });
      return held;
    }).catch((e) => {
      if (e?.name === 'AbortError') lost();
    });
  });
}

export class GameTabs {
  constructor(locks = globalThis.navigator?.locks) {
    this.locks = locks;
    this.release = null;
  }

  // Holds the game for this tab, giving up the one held before. When
  // another tab has it, `ask` is called, which resolves once the player
  // chooses to take it over. `lost` is called if another tab takes it
  // over later.
  async hold(game, { ask, lost, steal = false }) {
    await this.giveUp();
    if (!this.locks) return;
    let release = await request(this.locks, game, steal, lost);
    while (!release) {
      await ask();
      release = await request(this.locks, game, true, lost);
    }
    this.release = release;
  }

  // Gives up the game held, if any; resolves once another tab may have it.
  async giveUp() {
    const release = this.release;
    this.release = null;
    await release?.();
  }
}
