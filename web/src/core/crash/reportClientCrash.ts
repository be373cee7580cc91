import { detectDesktopShell } from "../desktop/isDesktopShell";
import { clientCrashReportRequest, type ClientCrashReport } from "@vornhal/model/requests";
import { sendRequest } from "../service/sendRequest";
import { CLIENT_VERSION } from "../service/clientVersion";

export const CRASH_REPEAT_WINDOW_MS = 4_000;

export type { ClientCrashReport };

let lastKey: string | null = null;
let lastSentAt = 0;

function errorField(error: unknown, field: "message" | "stack"): string | undefined {
  if (error === null || typeof error !== "object") return undefined;
  const value = (error as Record<string, unknown>)[field];
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** Path and fragment of the current address; the query is left out, as it can carry tokens. */
function currentRoute(): string {
  if (typeof window === "undefined") return "";
  return `${window.location.pathname}${window.location.hash}`;
}

export function buildCrashReport(error: unknown, componentStack?: string | null): ClientCrashReport {
  return {
    message: (errorField(error, "message") ?? "Unknown error").slice(0, 2_000),
    stack: (errorField(error, "stack") ?? "").slice(0, 8_000),
    componentStack: (componentStack ?? "").slice(0, 8_000),
    route: currentRoute(),
    appType: detectDesktopShell() ? "desktop" : "web",
    appVersion: CLIENT_VERSION,
    userAgent: typeof navigator === "undefined" ? "" : (navigator.userAgent ?? "").slice(0, 500),
  };
}

/**
 * Sends one crash report to the service. The same crash (message and start of
 * the stack) again within 4 s is not sent; every failure here is swallowed.
 */
export async function reportClientCrash(error: unknown, componentStack?: string | null, now = Date.now()): Promise<void> {
  try {
    const report = buildCrashReport(error, componentStack);
    const key = `${report.message}|${report.stack.slice(0, 200)}`;
    if (key === lastKey && now - lastSentAt < CRASH_REPEAT_WINDOW_MS) return;
    lastKey = key;
    lastSentAt = now;
    await sendRequest(clientCrashReportRequest, report);
  } catch {
    // a crash report must never cause another crash
  }
}

/** Forgets the last report; for tests. */
export function resetCrashReportMemory(): void {
  lastKey = null;
  lastSentAt = 0;
}
