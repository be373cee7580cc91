import type { JsonRequest } from "@vornhal/model/requests";
import { sendRequestForm, sendServiceForm } from "@/core/service";

/**
 * Posts a note's save form: the record's fields and the HTML, `removeFileIds` as JSON only when
 * files are dropped, and one `files` part per new file. An address not yet declared as a request
 * is still taken, as its caller names it.
 */
export const sendNoteForm = (
  request: JsonRequest | string,
  fields: Record<string, string>,
  removeFileIds: readonly string[],
  files: readonly File[],
  onPercent: (percent: number) => void,
) => {
  const sent = { ...fields, ...(removeFileIds.length > 0 ? { removeFileIds: JSON.stringify(removeFileIds) } : {}) };
  if (typeof request !== "string")
    return sendRequestForm(request, sent, { files, onPercent, fallback: "Failed to save", transportFallback: "Failed to save" });
  return sendServiceForm(request, { fields: sent, files, onPercent, refusalText: "Failed to save", transportText: "Failed to save" });
};
