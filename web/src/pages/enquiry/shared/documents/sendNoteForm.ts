import type { JsonRequest } from "@vornhal/model/requests";
import { sendRequestForm } from "@/core/service";

/**
 * Posts a note's save form: the record's fields and the HTML, `removeFileIds` as JSON only when
 * files are dropped, and one `files` part per new file.
 */
export const sendNoteForm = (
  request: JsonRequest,
  fields: Record<string, string>,
  removeFileIds: readonly string[],
  files: readonly File[],
  onPercent: (percent: number) => void,
) => {
  const sent = { ...fields, ...(removeFileIds.length > 0 ? { removeFileIds: JSON.stringify(removeFileIds) } : {}) };
  return sendRequestForm(request, sent, { files, onPercent, fallback: "Failed to save", transportFallback: "Failed to save" });
};
