export const NO_TOKEN_TEXT = "This page needs a restore token in the URL.";
export const INVALID_LINK_TEXT = "This link is not valid.";
export const UPLOAD_FAILED_TEXT = "Upload failed";
/** A reply with a success status whose body still reports a failure. */
export const RESTORE_NOT_DONE_TEXT = "The restore did not complete.";

const expiredLink = "This link has expired or has already been used. Ask your admin to send a new one.";

const textByCode: Readonly<Record<string, string>> = {
  EXPIRED: expiredLink,
  CONSUMED: expiredLink,
  MALFORMED: expiredLink,
  "KIND-MISMATCH": expiredLink,
  FIRM_GONE: "This firm no longer exists.",
  USERNAME_HMAC_MISMATCH: "This backup belongs to a different firm. The archive's signed username doesn't match this firm.",
  STORAGE_QUOTA_EXCEEDED: "The backup is larger than this firm's storage quota.",
  UNSUPPORTED_BACKUP_VERSION: "This backup was created with an unsupported version.",
  INVALID_BACKUP_FORMAT: "The archive is malformed or unreadable.",
  RESTORE_IN_PROGRESS: "A restore is already running for this firm.",
};

/** The user's text for an error code of the restore service, or nothing for an unknown code. */
export function restoreCodeText(code: unknown): string | undefined {
  return typeof code === "string" && Object.hasOwn(textByCode, code) ? textByCode[code] : undefined;
}
