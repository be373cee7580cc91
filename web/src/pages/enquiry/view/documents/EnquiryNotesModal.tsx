import { enquiryNoteDownloadRequest } from "@vornhal/model/requests";
import { hasPermission, usePerm } from "@/shared/permissions";
import type { StoredFile } from "../../shared/documents/documentFiles";
import { NoteAttachments } from "../../shared/documents/NoteAttachments";
import { NoteFooter, NoteText } from "../../shared/documents/NoteEditorParts";
import { openNoteFile } from "../../shared/documents/openNoteFile";
import { useEditableNote } from "../../shared/documents/useEditableNote";
import { loadNote, saveNote } from "./noteRequests";

export type EnquiryNotesModalProps = { enquiryId: string; onClose: () => void };

/** "Universal Notes": one rich-text note per enquiry with its files, editable with the right to. */
export function EnquiryNotesModal({ enquiryId, onClose }: EnquiryNotesModalProps) {
  const mayEdit = hasPermission(usePerm(), "enquiry.editUniversalNotes");
  const { loaded, loadFailure, editable, setEditorState, files, saving, save } = useEditableNote(enquiryId, () => loadNote(enquiryId), mayEdit);
  const view = (file: StoredFile) => openNoteFile(enquiryNoteDownloadRequest, { enquiryId, fileId: file._id }, file);

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">Universal Notes</h2>
        {mayEdit ? null : <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium">Read-only</span>}
      </div>
      {loaded === null ? (
        <p className="text-sm text-muted">{loadFailure ?? "Loading…"}</p>
      ) : (
        <>
          <section className="flex flex-col gap-2">
            <h3 className="text-sm font-semibold">Notes</h3>
            <NoteText
              note={loaded}
              editable={editable}
              onChange={setEditorState}
              placeholder="Anything worth remembering about this enquiry…"
              minHeight={220}
            />
          </section>
          <NoteAttachments draft={files} editable={editable} onView={(file) => void view(file)} />
        </>
      )}
      <NoteFooter
        editable={editable}
        saving={saving}
        onClose={onClose}
        onSave={() => void save((change, onPercent) => saveNote({ enquiryId, ...change }, onPercent), onClose)}
      />
    </div>
  );
}
