import { MAX_UPLOAD_BYTES, OVERSIZED_FILES_TEXT, partitionBySize } from "@/shared/pageUtils";

export type ChosenFilesPlan = { add: File[]; oversizedText?: string; duplicateText?: string };

/**
 * Which newly chosen files join a list: files over 50 MB are skipped, and so is a file whose
 * name is already taken (by the list or earlier in the same choice); each skip has its text.
 */
export function planChosenFiles(chosen: readonly File[], takenNames: readonly string[]): ChosenFilesPlan {
  const { accepted, skipped } = partitionBySize([...chosen], MAX_UPLOAD_BYTES);
  const names = new Set(takenNames);
  const add: File[] = [];
  const duplicates: string[] = [];
  for (const file of accepted) {
    if (names.has(file.name)) duplicates.push(file.name);
    else {
      names.add(file.name);
      add.push(file);
    }
  }
  return {
    add,
    oversizedText: skipped.length > 0 ? OVERSIZED_FILES_TEXT + skipped.map((file) => file.name).join(", ") : undefined,
    duplicateText: duplicates.length > 0 ? `Already added: ${duplicates.join(", ")}` : undefined,
  };
}
