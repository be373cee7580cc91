import { useState } from "react";
import { attachedBytes } from "@/features/masterRecords";
import { showToast } from "@/shared/kit";
import type { StoredFile } from "./documentFiles";
import { planNoteFiles, tooLargeText } from "./noteFiles";

export type NoteFilesDraft = ReturnType<typeof useNoteFilesDraft>;

/**
 * The files of a note being edited: the stored ones not marked for removal, the new ones, and their
 * total; adding follows the note rules (50 MB a file, no pending file twice, 50 MB together).
 */
export function useNoteFilesDraft(storedFiles: readonly StoredFile[] | undefined) {
  const [removedIds, setRemovedIds] = useState<string[]>([]);
  const [added, setAdded] = useState<File[]>([]);
  const stored = (storedFiles ?? []).filter((file) => !removedIds.includes(file._id));
  const keptBytes = attachedBytes(stored);
  const totalBytes = keptBytes + attachedBytes(added);

  const addFiles = (files: File[]) => {
    const plan = planNoteFiles(files, added, keptBytes);
    plan.tooLarge.forEach((file) => showToast(tooLargeText(file), { variant: "warning" }));
    if (plan.refusal) showToast(plan.refusal, { variant: "danger" });
    if (plan.add.length > 0) setAdded((current) => [...current, ...plan.add]);
  };

  return {
    removedIds,
    added,
    stored,
    totalBytes,
    addFiles,
    removeStored: (file: StoredFile) => setRemovedIds((current) => [...current, file._id]),
    removeAdded: (file: File) => setAdded((current) => current.filter((other) => other !== file)),
  };
}
