import { sendServiceForm } from "@/core/service";

/**
 * Posts a note's save form: the record's fields and the HTML, `removeFileIds` as JSON only when
 * files are dropped, and one `files` part per new file.
 */
export const sendNoteForm = (path: string, fields: Record<string, string>, removeFileIds: readonly string[], files: readonly File[], onPercent: (percent: number) => void) =>
  sendServiceForm(path, {
    fields: { ...fields, ...(removeFileIds.length > 0 ? { removeFileIds: JSON.stringify(removeFileIds) } : {}) },
    files,
    onPercent,
    refusalText: "Failed to save",
    transportText: "Failed to save",
  });
