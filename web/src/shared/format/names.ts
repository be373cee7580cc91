import { MISSING } from "./numbers";

/** A user as the service sends one: first and last name, the full name, the sign-in name, each maybe absent. */
export type NamedUser =
  | {
      readonly firstName?: string | null;
      readonly lastName?: string | null;
      readonly name?: string | null;
      readonly username?: string | null;
    }
  | null
  | undefined;

const trimmed = (text: string | null | undefined) => (typeof text === "string" ? text.trim() : "");

/**
 * A user as every page names them: first and last name, else the full name, else the sign-in
 * name (unless `username` is false), else `fallback`.
 */
export function formatUserName(user: NamedUser, { fallback = MISSING, username = true }: { fallback?: string; username?: boolean } = {}): string {
  const full = [trimmed(user?.firstName), trimmed(user?.lastName)].filter(Boolean).join(" ");
  return full || trimmed(user?.name) || (username ? trimmed(user?.username) : "") || fallback;
}
