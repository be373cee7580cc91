import { ApiError } from "../http/api-error.ts";

/**
 * Runs password hashing a few at a time. Hashing takes the thread pool that file reads
 * share, so a flood of sign-ins would otherwise stall every other request; what waits
 * too long, or finds the queue full, is refused with 429 instead.
 */
export class HashGate {
  private active = 0;
  private readonly waiting: Array<{ start: () => void; timer: NodeJS.Timeout }> = [];

  constructor(
    private readonly maxConcurrent: number,
    private readonly maxWaiting: number,
    private readonly maxWaitMs: number,
  ) {}

  async run<T>(work: () => Promise<T>): Promise<T> {
    await this.enter();
    try {
      return await work();
    } finally {
      this.active -= 1;
      this.waiting.shift()?.start();
    }
  }

  private enter(): Promise<void> {
    if (this.active < this.maxConcurrent) {
      this.active += 1;
      return Promise.resolve();
    }
    if (this.waiting.length >= this.maxWaiting) return Promise.reject(busy());
    return new Promise((resolve, reject) => {
      const entry = {
        start: () => {
          clearTimeout(entry.timer);
          this.active += 1;
          resolve();
        },
        timer: setTimeout(() => {
          this.waiting.splice(this.waiting.indexOf(entry), 1);
          reject(busy());
        }, this.maxWaitMs),
      };
      this.waiting.push(entry);
    });
  }
}

const busy = () => new ApiError(429, "BUSY", "The service is busy. Please try again in a moment.");
