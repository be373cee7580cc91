import { RichTextEditorPro } from "@/features/editors";
import { Button, SafeHtml } from "@/shared/kit";
import type { LoadedNote, StoredNoteBase } from "./useEditableNote";

export type NoteTextProps = {
  note: LoadedNote<StoredNoteBase>;
  editable: boolean;
  onChange: (state: string) => void;
  placeholder: string;
  minHeight: number;
};

/** The note's text in the full editor, read-only unless editable; a text the editor cannot read is shown sanitised. */
export function NoteText({ note, editable, onChange, placeholder, minHeight }: NoteTextProps) {
  if (note.unreadable) return <SafeHtml html={note.html} className="rounded-lg border border-border p-3 text-sm" />;
  return (
    <RichTextEditorPro
      value={note.initialState}
      onChange={onChange}
      readOnly={!editable}
      placeholder={placeholder}
      minHeight={minHeight}
      maxHeight={360}
    />
  );
}

/** "Cancel" and "Save Note" while editable, else "Close". */
export function NoteFooter({ editable, saving, onClose, onSave }: { editable: boolean; saving: boolean; onClose: () => void; onSave: () => void }) {
  return (
    <div className="flex justify-end gap-2">
      <Button variant="secondary" isDisabled={saving} onPress={onClose}>
        {editable ? "Cancel" : "Close"}
      </Button>
      {editable ? (
        <Button isDisabled={saving} onPress={onSave}>
          {saving ? "Saving…" : "Save Note"}
        </Button>
      ) : null}
    </div>
  );
}
