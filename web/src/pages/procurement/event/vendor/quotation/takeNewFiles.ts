import { MAX_QUOTATION_ATTACHMENTS, MAX_QUOTATION_FILE_BYTES } from "@vornhal/model/records/sourcingStaffQuotation";
import { partitionBySize } from "@/shared/pageUtils";

export const OVERSIZED_TEXT = "Max 50 MB per file. Skipped: ";
export const TOO_MANY_FILES_TEXT = `Maximum ${MAX_QUOTATION_ATTACHMENTS} attachments allowed`;

export type FileIntake = {
  /** Files over 50 MB, left out. */
  skipped: File[];
  /** What goes up in the one upload request; empty when refused. */
  upload: File[];
  /** Set when the rest would take the quotation over its file count: nothing is uploaded. */
  refusal?: string;
};

/** Which of the added files are uploaded, next to the `attachedCount` already attached. */
export function takeNewFiles(files: readonly File[], attachedCount: number): FileIntake {
  const { accepted, skipped } = partitionBySize([...files], MAX_QUOTATION_FILE_BYTES);
  if (attachedCount + accepted.length > MAX_QUOTATION_ATTACHMENTS) return { skipped, upload: [], refusal: TOO_MANY_FILES_TEXT };
  return { skipped, upload: accepted };
}

export const oversizedMessage = (skipped: readonly File[]) => OVERSIZED_TEXT + skipped.map((file) => file.name).join(", ");
