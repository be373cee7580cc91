import { useEffect, useState } from "react";
import { withPercent } from "@/core/loader";
import { htmlToRteProState, RichTextEditorPro, rteProStateToHtml } from "@/features/editors";
import { attachedBytes } from "@/features/masterRecords";
import { hasPermission, usePerm } from "@/shared/permissions";
import { Button, isBlankHtml, SafeHtml, showToast } from "@/shared/kit";
import { downloadFile, showInFileViewer, type StoredFile } from "./documentFiles";
import { NoteAttachments } from "./NoteAttachments";
import { planNoteFiles, tooLargeText } from "./noteFiles";
import { loadNote, NOTE_DOWNLOAD_PATH, saveNote } from "./noteRequests";

export type EnquiryNotesModalProps = { enquiryId: string; onClose: () => void };

type Loaded = {
  /** The stored HTML, kept to show it when it cannot be read into the editor. */
  html: string;
  /** The editor's state of the stored HTML; "" for an empty note. */
  initialState: string;
  /** The stored HTML could not be read into the editor: it is shown as it is and cannot be saved over. */
  unreadable: boolean;
  attachments: StoredFile[];
};

/** The content type of a download, without its parameters. */
const mediaTypeOf = (contentType: string) => contentType.split(";")[0]!.trim();

/** "Universal Notes": one rich-text note per enquiry with its files, editable with the right to. */
export function EnquiryNotesModal({ enquiryId, onClose }: EnquiryNotesModalProps) {
  const mayEdit = hasPermission(usePerm(), "enquiry.editUniversalNotes");
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [loadFailure, setLoadFailure] = useState<string | null>(null);
  const [editorState, setEditorState] = useState("");
  const [removedIds, setRemovedIds] = useState<string[]>([]);
  const [added, setAdded] = useState<File[]>([]);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    let live = true;
    void loadNote(enquiryId).then((result) => {
      if (!live) return;
      if (!result.ok) {
        setLoadFailure(result.message);
        showToast(result.message, { variant: "danger" });
        return;
      }
      const initialState = htmlToRteProState(result.data.html);
      setEditorState(initialState);
      setLoaded({ ...result.data, initialState, unreadable: !isBlankHtml(result.data.html) && initialState === "" });
    });
    return () => {
      live = false;
    };
  }, [enquiryId]);

  const editable = mayEdit && loaded !== null && !loaded.unreadable;
  const stored = (loaded?.attachments ?? []).filter((file) => !removedIds.includes(file._id));
  const keptBytes = attachedBytes(stored);
  const totalBytes = keptBytes + attachedBytes(added);

  const addFiles = (files: File[]) => {
    const plan = planNoteFiles(files, added, keptBytes);
    plan.tooLarge.forEach((file) => showToast(tooLargeText(file), { variant: "warning" }));
    if (plan.refusal) showToast(plan.refusal, { variant: "danger" });
    if (plan.add.length > 0) setAdded((current) => [...current, ...plan.add]);
  };

  const view = async (file: StoredFile) => {
    try {
      const { blob, contentType } = await withPercent("Opening file…", (onPercent) => downloadFile(NOTE_DOWNLOAD_PATH, { enquiryId, fileId: file._id }, onPercent));
      showInFileViewer(blob, mediaTypeOf(contentType) || file.mimeType, file.filename);
    } catch (error) {
      console.error("Failed to open file:", error);
      showToast("Failed to open file", { variant: "danger" });
    }
  };

  const save = async () => {
    setSaving(true);
    const html = rteProStateToHtml(editorState);
    const result = await withPercent("Saving note…", (onPercent) =>
      saveNote({ enquiryId, html: isBlankHtml(html) ? "" : html, removeFileIds: removedIds, files: added }, onPercent),
    );
    setSaving(false);
    if (!result.ok) return void showToast(result.message, { variant: "danger" });
    showToast("Note saved", { variant: "success" });
    onClose();
  };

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
            {loaded.unreadable ? (
              <SafeHtml html={loaded.html} className="rounded-lg border border-border p-3 text-sm" />
            ) : (
              <RichTextEditorPro
                value={loaded.initialState}
                onChange={setEditorState}
                readOnly={!editable}
                placeholder="Anything worth remembering about this enquiry…"
                minHeight={220}
                maxHeight={360}
              />
            )}
          </section>
          <NoteAttachments
            stored={stored}
            added={added}
            totalBytes={totalBytes}
            editable={editable}
            onView={(file) => void view(file)}
            onRemoveStored={(file) => setRemovedIds((current) => [...current, file._id])}
            onRemoveAdded={(file) => setAdded((current) => current.filter((other) => other !== file))}
            onFiles={addFiles}
          />
        </>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="secondary" isDisabled={saving} onPress={onClose}>
          {editable ? "Cancel" : "Close"}
        </Button>
        {editable ? (
          <Button isDisabled={saving} onPress={() => void save()}>
            {saving ? "Saving…" : "Save Note"}
          </Button>
        ) : null}
      </div>
    </div>
  );
}
