import type { ModalResolve } from "@/core/modals";
import { isBlankHtml } from "@/shared/kit";
import { hasPermission, usePerm } from "@/shared/permissions";
import type { StoredFile } from "../../../shared/documents/documentFiles";
import { NoteAttachments } from "../../../shared/documents/NoteAttachments";
import { NoteFooter, NoteText } from "../../../shared/documents/NoteEditorParts";
import { openNoteFile } from "../../../shared/documents/openNoteFile";
import { useEditableNote } from "../../../shared/documents/useEditableNote";
import { CarriedEnquiryNote, hasCarriedNote } from "./CarriedEnquiryNote";
import { orderNoteDownloadRequest } from "@vornhal/model/requests";
import { loadOrderNote, saveOrderNote } from "./orderNoteRequests";

export type OrderNotesModalProps = { orderId: string; res: ModalResolve };

/** "Universal Notes" of a sales order: the enquiry's note read-only beside the order's own, editable with the right to. */
export function OrderNotesModal({ orderId, res }: OrderNotesModalProps) {
  const mayEdit = hasPermission(usePerm(), "sales.editSalesOrderUniversalNote");
  const { loaded, loadFailure, editable, setEditorState, files, saving, save } = useEditableNote(orderId, () => loadOrderNote(orderId), mayEdit);
  const view = (file: StoredFile) => openNoteFile(orderNoteDownloadRequest, { orderId, fileId: file._id }, file);

  const showsCarried = loaded !== null && hasCarriedNote(loaded.carriedHtml, loaded.carriedAttachments);
  const showsOwn = loaded !== null && (editable || !isBlankHtml(loaded.html) || loaded.attachments.length > 0);

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Universal Notes</h2>
      {loaded === null ? (
        <p className="text-sm text-muted">{loadFailure ?? "Loading…"}</p>
      ) : (
        <>
          {showsCarried ? (
            <CarriedEnquiryNote html={loaded.carriedHtml} files={loaded.carriedAttachments} onView={(file) => void view(file)} />
          ) : null}
          {showsOwn ? (
            <section className="flex flex-col gap-2" aria-label="Sales order notes">
              <div className="flex items-center gap-2">
                <h3 className="text-sm font-semibold">Sales order notes</h3>
                {editable ? null : <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium">Read-only</span>}
              </div>
              <NoteText note={loaded} editable={editable} onChange={setEditorState} placeholder="Add notes for this sales order…" minHeight={200} />
              <NoteAttachments draft={files} editable={editable} onView={(file) => void view(file)} />
            </section>
          ) : null}
          {showsCarried || showsOwn ? null : <p className="text-sm text-muted">No notes for this order yet.</p>}
        </>
      )}
      <NoteFooter
        editable={editable}
        saving={saving}
        onClose={() => res()}
        onSave={() =>
          void save(
            (change, onPercent) => saveOrderNote({ orderId, ...change }, onPercent),
            () => res(),
          )
        }
      />
    </div>
  );
}
