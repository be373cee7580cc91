import { closeAllModalsAndNavigate, type ModalSize } from "@/core/modals";
import { registeredRecordOpener, type RecordRow } from "@/core/records";
import { showToast } from "@/shared/kit/showToast";

/**
 * Opens a record's editor through the opener its subsystem registered, and resolves once
 * the editor has closed (so the caller can refresh what it shows).
 */
export async function openRecordEditor(type: string, id: string, { row = {}, size }: { row?: RecordRow; size?: ModalSize } = {}): Promise<void> {
  const opener = registeredRecordOpener(type);
  if (!opener) {
    console.error("[openRecordEditor] no opener registered for", type);
    return;
  }
  const outcome = await opener({ id, row: { ...row, _id: id }, size, navigate: (path) => void closeAllModalsAndNavigate(path) });
  if (outcome && outcome.notOpenable) showToast(outcome.message ?? `This ${type} cannot be opened here.`, { variant: "warning" });
}
