import { Button, InfoIcon } from "@/shared/kit";
import type { EditorState, NumberEditorKind } from "./editorKinds";
import { FormatFields } from "./FormatFields";

type FormatTabProps = {
  kind: NumberEditorKind;
  state: EditorState;
  counter: number;
  error: string | null;
  saving: boolean;
  onChange: (state: EditorState) => void;
  onSave: () => void;
  onCancel: () => void;
};

/** The live preview of the next number, the format's controls and the save button. */
export function FormatTab({ kind, state, counter, error, saving, onChange, onSave, onCancel }: FormatTabProps) {
  const { texts } = kind;
  // Editors with a numbering mode number nothing by themselves in manual mode, so they preview nothing.
  const showsPreview = !kind.fields.mode || state.mode === "auto";
  return (
    <div className="flex flex-col gap-4">
      {error ? (
        <p role="alert" className="rounded-xl border border-danger/40 bg-danger/10 p-3 text-sm text-danger">
          {error}
        </p>
      ) : null}
      {showsPreview ? (
        <section aria-label={texts.previewLabel} className="rounded-xl border border-border bg-surface-secondary p-4">
          <p className="flex items-center gap-1 text-xs text-muted">
            {texts.previewLabel}
            <InfoIcon id="qno-preview" />
          </p>
          <p data-testid="number-preview" className="mt-1 font-mono text-2xl font-semibold">
            {kind.nextNumber(state, counter + 1)}
          </p>
          {texts.previewNote ? <p className="mt-1 text-xs text-muted">{texts.previewNote}</p> : null}
        </section>
      ) : null}
      <FormatFields fields={kind.fields} state={state} onChange={onChange} disabled={saving} />
      <div className="flex justify-end gap-3">
        {texts.cancellable ? (
          <Button variant="secondary" isDisabled={saving} onPress={onCancel}>
            Cancel
          </Button>
        ) : null}
        <Button isDisabled={saving} onPress={onSave}>
          {saving ? texts.savingLabel : texts.saveLabel}
        </Button>
      </div>
    </div>
  );
}
