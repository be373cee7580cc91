import { ApiError } from "../http/api-error.ts";

/** How failed sign-ins slow down and then lock further tries, per account and per address. */
export interface SignInThrottleSettings {
  /** Failures are forgotten this long after the last one. */
  readonly windowMs: number;
  /** How long a lock lasts. */
  readonly lockMs: number;
  /** From this many failures of an account, each further try waits a growing delay. */
  readonly accountDelayAfter: number;
  /** This many failures lock the account for `windowMs`. */
  readonly accountLockAfter: number;
  /** The same for one address, which may be an office of many users. */
  readonly addressDelayAfter: number;
  readonly addressLockAfter: number;
  /** The first delay; it doubles with each failure, up to `maxDelayMs`. */
  readonly firstDelayMs: number;
  readonly maxDelayMs: number;
}

export const defaultSignInThrottle: SignInThrottleSettings = {
  windowMs: 15 * 60 * 1000,
  lockMs: 15 * 60 * 1000,
  accountDelayAfter: 5,
  accountLockAfter: 10,
  addressDelayAfter: 25,
  addressLockAfter: 50,
  firstDelayMs: 1000,
  maxDelayMs: 60 * 1000,
};

interface Failures {
  count: number;
  lastAt: number;
  /** No try is taken before this time (a delay or a lock). */
  blockedUntil: number;
}

const waitText = (ms: number) => {
  const minutes = Math.ceil(ms / 60_000);
  const seconds = Math.max(1, Math.ceil(ms / 1000));
  return ms >= 60_000 ? `${minutes} minute${minutes === 1 ? "" : "s"}` : `${seconds} second${seconds === 1 ? "" : "s"}`;
};

/**
 * Counts failed sign-ins by account (Company ID and username, whether they exist or not,
 * so a refusal tells nothing about which accounts exist) and by address.
 */
export class SignInThrottle {
  private readonly failures = new Map<string, Failures>();

  /** `now` is the clock the waits are measured on; tests pass one they move by hand. */
  constructor(
    private readonly settings: SignInThrottleSettings,
    private readonly now: () => number = Date.now,
  ) {}

  private keys(account: string, address: string) {
    return [
      { key: `account:${account}`, delayAfter: this.settings.accountDelayAfter, lockAfter: this.settings.accountLockAfter },
      { key: `address:${address}`, delayAfter: this.settings.addressDelayAfter, lockAfter: this.settings.addressLockAfter },
    ];
  }

  private current(key: string, now: number): Failures | undefined {
    const entry = this.failures.get(key);
    if (entry && now - entry.lastAt >= this.settings.windowMs && now >= entry.blockedUntil) {
      this.failures.delete(key);
      return undefined;
    }
    return entry;
  }

  /** Refuses a try (429) while its account or address waits out a delay or a lock. */
  private check(account: string, address: string, now: number): void {
    for (const { key, lockAfter } of this.keys(account, address)) {
      const entry = this.current(key, now);
      if (!entry || now >= entry.blockedUntil) continue;
      const wait = entry.blockedUntil - now;
      const message =
        entry.count >= lockAfter
          ? `Too many failed sign-in attempts. Sign-in is locked for ${waitText(wait)}.`
          : `Too many failed sign-in attempts. Please wait ${waitText(wait)} before trying again.`;
      throw new ApiError(429, "TOO_MANY_ATTEMPTS", message, { retryAfterSeconds: Math.ceil(wait / 1000) });
    }
  }

  /**
   * Takes a try before its password is compared: refuses it (429) while its account or address
   * waits, else counts it as a failure at once, so tries that arrive together while earlier ones
   * are still hashing meet the delay or the lock their count has reached. A good sign-in gives
   * its count back through `recordSuccess`.
   */
  reserveTry(account: string, address: string): void {
    const now = this.now();
    this.check(account, address, now);
    for (const { key, delayAfter, lockAfter } of this.keys(account, address)) {
      const entry = this.current(key, now) ?? { count: 0, lastAt: now, blockedUntil: 0 };
      entry.count += 1;
      entry.lastAt = now;
      const blockedFor = this.blockAfter(entry.count, delayAfter, lockAfter);
      if (blockedFor > 0) entry.blockedUntil = now + blockedFor;
      this.failures.set(key, entry);
    }
    this.forgetOld(now);
  }

  /**
   * A good sign-in clears its account's failures, and gives back the try its address reserved
   * (the address's earlier failures stay: one user cannot vouch for the rest).
   */
  recordSuccess(account: string, address: string): void {
    this.failures.delete(`account:${account}`);
    const entry = this.failures.get(`address:${address}`);
    if (!entry) return;
    entry.count -= 1;
    if (entry.count <= 0) {
      this.failures.delete(`address:${address}`);
      return;
    }
    // The wait the remaining failures call for, counted from the last of them.
    const blockedFor = this.blockAfter(entry.count, this.settings.addressDelayAfter, this.settings.addressLockAfter);
    entry.blockedUntil = Math.min(entry.blockedUntil, blockedFor > 0 ? entry.lastAt + blockedFor : 0);
  }

  /** How long `count` failures hold off the next try: nothing, a growing delay, or the lock. */
  private blockAfter(count: number, delayAfter: number, lockAfter: number): number {
    if (count >= lockAfter) return this.settings.lockMs;
    if (count < delayAfter) return 0;
    return Math.min(this.settings.firstDelayMs * 2 ** (count - delayAfter), this.settings.maxDelayMs);
  }

  clear(): void {
    this.failures.clear();
  }

  private forgetOld(now: number): void {
    if (this.failures.size < 10_000) return;
    for (const key of [...this.failures.keys()]) this.current(key, now);
  }
}
