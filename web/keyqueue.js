// The keys for one game: queued until it waits for one, handed over at
// once when it does. `waiting` says whether it waits; `enterAt` is when
// Enter was pressed, for the answer's time.
export class KeyQueue {
  constructor() {
    this.queue = [];
    this.waiter = null;
    this.waiting = false;
    this.enterAt = null;
  }

  push(key) {
    if (key === 13) this.enterAt ??= performance.now();
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      this.waiting = false;
      wake(key);
    } else {
      this.queue.push(key);
    }
  }

  next() {
    if (this.queue.length) return Promise.resolve(this.queue.shift());
    this.waiting = true;
    return new Promise((resolve) => (this.waiter = resolve));
  }
}
