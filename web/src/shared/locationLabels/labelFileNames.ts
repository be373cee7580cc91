import type { LabelLocation } from "./labelLocation";

// Path separators, the characters Windows refuses in names, and control characters.
// eslint-disable-next-line no-control-regex
const UNSAFE_CHARACTERS = /[\\/:*?"<>|\u0000-\u001f\u007f-\u009f]+/g;
const MAX_NAME_PART_LENGTH = 100;
const EMPTY_NAME_PART = "label";

/**
 * A user-entered name made fit to stand inside a file name: separators, reserved and control
 * characters become "_", leading and trailing blanks and dots go, and the result is never empty.
 */
export function safeFileNamePart(name: string): string {
  const cleaned = name
    .normalize("NFC")
    .replace(UNSAFE_CHARACTERS, "_")
    .replace(/\s+/g, " ")
    .slice(0, MAX_NAME_PART_LENGTH)
    .replace(/^[\s.]+|[\s.]+$/g, "");
  return cleaned === "" || /^_+$/.test(cleaned) ? EMPTY_NAME_PART : cleaned;
}

/** "<type>-<name>-qr.<extension>" for one location's label. */
export function labelFileName(location: LabelLocation, extension: "png" | "svg" | "pdf"): string {
  return `${location.locationType}-${safeFileNamePart(location.name)}-qr.${extension}`;
}

/** The sheet's file: the one location's label name, or the first location's type + "s-qr-bulk.pdf" for several. */
export function labelSheetFileName(locations: readonly LabelLocation[]): string {
  const [first] = locations;
  if (!first) throw new Error("A label sheet needs at least one location");
  return locations.length === 1 ? labelFileName(first, "pdf") : `${first.locationType}s-qr-bulk.pdf`;
}
