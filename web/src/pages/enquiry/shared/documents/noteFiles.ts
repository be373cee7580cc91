import { formatByteSize } from "@/shared/format";
import { MAX_UPLOAD_BYTES, partitionBySize } from "@/shared/pageUtils";
import { BYTES_PER_MB } from "./documentFiles";

/** A note's files together. */
export const NOTE_FILES_LIMIT_BYTES = 50 * BYTES_PER_MB;

export const tooLargeText = (file: File) => `${file.name} exceeds 50 MB`;

export type NoteFilesPlan = { add: File[]; tooLarge: File[]; refusal?: string };

const isPending = (pending: readonly File[], file: File) => pending.some((other) => other.name === file.name && other.size === file.size);

/**
 * Which chosen files join a note's new files: files over 50 MB are named and skipped, a file
 * already pending (same name and size) is skipped silently, and when the note's files would
 * pass 50 MB together none is added.
 */
export function planNoteFiles(chosen: readonly File[], pending: readonly File[], keptBytes: number): NoteFilesPlan {
  const { accepted, skipped } = partitionBySize([...chosen], MAX_UPLOAD_BYTES);
  const add: File[] = [];
  for (const file of accepted) if (!isPending(pending, file) && !isPending(add, file)) add.push(file);
  const total = keptBytes + [...pending, ...add].reduce((sum, file) => sum + file.size, 0);
  if (add.length > 0 && total > NOTE_FILES_LIMIT_BYTES) {
    return { add: [], tooLarge: skipped, refusal: `Adding these would push the note to ${formatByteSize(total, { MB: 1 })} — limit is 50 MB.` };
  }
  return { add, tooLarge: skipped };
}
