/**
 * Frames and close codes of the session socket "/ws", as the client reads and
 * writes them. Every frame is JSON text.
 */

export const SOCKET_CLOSE = {
  /** With the reason below: another window of the same user took over. */
  normal: 1000,
  signedInElsewhere: 4001,
  signedOut: 4002,
} as const;

export const REPLACED_CLOSE_REASON = "Replaced by new connection";

/** Codes after which the client never opens the socket again. */
export const FINAL_CLOSE_CODES: readonly number[] = [4001, 4002, 4003, 4004];

export const SUBSCRIBE_EVENT = "__subscribe";
export const UNSUBSCRIBE_EVENT = "__unsubscribe";

export type SessionStorageState = {
  /** Used share as a fraction, 0 to 1. */
  percent: number;
  usedBytes: number;
  quotaBytes: number;
  warn: boolean;
  blockRoutes: boolean;
};

export type SessionFirm = {
  username?: string;
  name?: string;
  email?: string;
  logo?: string | null;
  address?: unknown;
  aiFeaturesEnabled?: boolean;
};

/** The signed-in user as the service sends it; further keys pass through. */
export type SessionUser = {
  _id: string;
  username: string;
  email?: string;
  address?: string[];
  isFirstLogin?: boolean;
  permissions?: Record<string, Record<string, unknown> | undefined> | null;
  [key: string]: unknown;
};

export type InitMessagePayload = {
  isAdmin?: boolean;
  userData: SessionUser;
  currentSession: string;
  firm?: SessionFirm | null;
  storage?: SessionStorageState | null;
};

export type ServiceFrame =
  | { type: "version-mismatch" }
  | { type: "initMessage"; payload: InitMessagePayload }
  | { type: "req-res"; uuid: string; payload: unknown }
  | { type: "pub-sub"; event: string; payload: unknown };

/** Parses a frame's text; anything that is not a JSON object with a `type` gives null. */
export function parseServiceFrame(text: unknown): ServiceFrame | null {
  if (typeof text !== "string") return null;
  try {
    const value: unknown = JSON.parse(text);
    if (value === null || typeof value !== "object" || typeof (value as { type?: unknown }).type !== "string") return null;
    return value as ServiceFrame;
  } catch {
    return null;
  }
}
