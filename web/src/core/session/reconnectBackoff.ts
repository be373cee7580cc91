export const INITIAL_RECONNECT_DELAY_MS = 1_000;
export const MAX_RECONNECT_DELAY_MS = 30_000;

/**
 * Schedules reconnects: at most one timer at a time and none once stopped. Each
 * wait doubles the next one up to 30 s; only `reset` (a fresh `initMessage`)
 * brings it back to 1 s.
 */
export class ReconnectBackoff {
  private delayMs = INITIAL_RECONNECT_DELAY_MS;
  private timer: ReturnType<typeof setTimeout> | null = null;
  private stopped = false;

  get nextDelayMs(): number {
    return this.delayMs;
  }

  get isStopped(): boolean {
    return this.stopped;
  }

  /** Runs `connect` after the current delay; false when stopped or already waiting. */
  schedule(connect: () => void): boolean {
    if (this.stopped || this.timer !== null) return false;
    const wait = this.delayMs;
    this.timer = setTimeout(() => {
      this.timer = null;
      this.delayMs = Math.min(this.delayMs * 2, MAX_RECONNECT_DELAY_MS);
      if (!this.stopped) connect();
    }, wait);
    return true;
  }

  reset(): void {
    this.delayMs = INITIAL_RECONNECT_DELAY_MS;
  }

  stop(): void {
    this.stopped = true;
    this.cancel();
  }

  cancel(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
  }
}
