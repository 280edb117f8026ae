// The keys for the game: queued until it waits for one, handed over at
// once when it does. `status.waiting` says whether it waits; `enterAt`
// is when Enter was pressed, for the answer's time.
export class KeyQueue {
  constructor(status) {
    this.status = status;
    this.queue = [];
    this.waiter = null;
    this.enterAt = null;
  }

  push(key) {
    if (key === 13) this.enterAt ??= performance.now();
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      this.status.waiting = false;
      wake(key);
    } else {
      this.queue.push(key);
    }
  }

  next() {
    if (this.queue.length) return Promise.resolve(this.queue.shift());
    this.status.waiting = true;
    return new Promise((resolve) => (this.waiter = resolve));
  }

  // Drops the keys queued and the game waiting (one left behind).
  reset() {
    this.queue = [];
    this.waiter = null;
    this.status.waiting = false;
  }
}
