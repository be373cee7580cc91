import { useEffect, useRef, useState } from "react";
import { withPercent } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import { htmlToRteProState, rteProStateToHtml } from "@/features/editors";
import { isBlankHtml, showToast } from "@/shared/kit";
import type { StoredFile } from "./documentFiles";
import { useNoteFilesDraft } from "./useNoteFilesDraft";

/** A stored note: its own HTML and files, and whatever else the record's note carries. */
export type StoredNoteBase = { html: string; attachments: StoredFile[] };

export type LoadedNote<N extends StoredNoteBase> = N & {
  /** The editor's state of the stored HTML; "" for an empty note. */
  initialState: string;
  /** The stored HTML could not be read into the editor: it is shown as it is and cannot be saved over. */
  unreadable: boolean;
};

type NoteLoadResult<N> = { ok: true; data: N } | { ok: false; message: string };

/** What a save sends: the editor's HTML ("" when blank), the stored files to drop and the new ones. */
export type NoteChange = { html: string; removeFileIds: readonly string[]; files: readonly File[] };

/**
 * One record's note while it is open for reading or editing: loaded once per `recordKey` (a failure
 * is toasted and kept as the text to show), editable only with `mayEdit` and a readable stored text,
 * and saved under "Saving note…" with the upload's percentage.
 */
export function useEditableNote<N extends StoredNoteBase>(recordKey: string, load: () => Promise<NoteLoadResult<N>>, mayEdit: boolean) {
  const [loaded, setLoaded] = useState<LoadedNote<N> | null>(null);
  const [loadFailure, setLoadFailure] = useState<string | null>(null);
  const [editorState, setEditorState] = useState("");
  const [saving, setSaving] = useState(false);
  const loader = useRef(load);
  loader.current = load;

  useEffect(() => {
    let live = true;
    void loader.current().then((result) => {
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
  }, [recordKey]);

  const editable = mayEdit && loaded !== null && !loaded.unreadable;
  const files = useNoteFilesDraft(loaded?.attachments);

  /** Sends the change; on success toasts "Note saved" and calls `onSaved`. */
  const save = async (
    send: (change: NoteChange, onPercent: (percent: number) => void) => Promise<{ ok: true } | ServiceFailure>,
    onSaved: () => void,
  ) => {
    setSaving(true);
    const html = rteProStateToHtml(editorState);
    const result = await withPercent("Saving note…", (onPercent) =>
      send({ html: isBlankHtml(html) ? "" : html, removeFileIds: files.removedIds, files: files.added }, onPercent),
    );
    setSaving(false);
    if (!result.ok) return void showToast(result.message, { variant: "danger" });
    showToast("Note saved", { variant: "success" });
    onSaved();
  };

  return { loaded, loadFailure, editable, setEditorState, files, saving, save };
}
