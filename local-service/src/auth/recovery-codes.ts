import { createHash, randomInt, timingSafeEqual } from "node:crypto";
import { recoveryCodeLength } from "@vornhal/model/auth";

export type CodeCheck = "ok" | "invalid" | "expired" | "locked";

interface PendingCode {
  readonly digest: Buffer;
  readonly expiresAt: number;
  failures: number;
}

const digestOf = (code: string) => createHash("sha256").update(code).digest();

/** Password-recovery codes: kept only as digests, valid for ten minutes, locked after five wrong tries. */
export class RecoveryCodes {
  static readonly lifetimeMs = 10 * 60 * 1000;
  static readonly maxFailures = 5;
  private readonly pending = new Map<string, PendingCode>();

  /** Issues a new code for the user, replacing any earlier one. */
  issue(userId: string): string {
    const code = Array.from({ length: recoveryCodeLength }, () => randomInt(10)).join("");
    this.pending.set(userId, { digest: digestOf(code), expiresAt: Date.now() + RecoveryCodes.lifetimeMs, failures: 0 });
    return code;
  }

  check(userId: string, code: string): CodeCheck {
    const entry = this.pending.get(userId);
    if (!entry) return "expired";
    if (Date.now() > entry.expiresAt) {
      this.pending.delete(userId);
      return "expired";
    }
    if (entry.failures >= RecoveryCodes.maxFailures) return "locked";
    if (timingSafeEqual(digestOf(code), entry.digest)) return "ok";
    entry.failures += 1;
    return entry.failures >= RecoveryCodes.maxFailures ? "locked" : "invalid";
  }

  /** A used code cannot be used again. */
  consume(userId: string): void {
    this.pending.delete(userId);
  }

  clear(): void {
    this.pending.clear();
  }
}
