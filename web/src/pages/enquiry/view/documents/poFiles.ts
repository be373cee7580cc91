import { planUpload } from "@/features/masterRecords";

export type PoFilesPlan = { add: File[]; oversizedText?: string; duplicateText?: string };

/**
 * Which chosen files join the new PO documents: files over 50 MB are skipped, and so is a file
 * whose name is already among the kept or added documents (or earlier in the same choice).
 */
export function planPoFiles(chosen: readonly File[], takenNames: readonly string[]): PoFilesPlan {
  const { send, skippedText } = planUpload(chosen, []);
  const names = new Set(takenNames);
  const add: File[] = [];
  const duplicates: string[] = [];
  for (const file of send) {
    if (names.has(file.name)) duplicates.push(file.name);
    else {
      names.add(file.name);
      add.push(file);
    }
  }
  return { add, oversizedText: skippedText, duplicateText: duplicates.length > 0 ? `Already added: ${duplicates.join(", ")}` : undefined };
}
