import { maxCounterValue } from "@vornhal/model/numbering";
import { TriangleAlert } from "lucide-react";
import { useState } from "react";
import { useModal } from "@/core/modals";
import { Button, ConfirmDialog, InfoIcon } from "@/shared/kit";
import type { EditorState, NumberEditorKind } from "./editorKinds";
import { BoundedNumberField } from "./EditorFields";

type ResetNumberingTabProps = {
  kind: NumberEditorKind;
  state: EditorState;
  counter: number;
  resetting: boolean;
  onReset: (value: number) => Promise<void>;
};

/** Sets the firm counter after a confirmation; the next document consumes the value + 1. */
export function ResetNumberingTab({ kind, state, counter, resetting, onReset }: ResetNumberingTabProps) {
  const { texts } = kind;
  const { showModal } = useModal();
  const [value, setValue] = useState(counter);
  const nextBase = value + 1;

  const confirmAndReset = async () => {
    const confirmed = await showModal<boolean>(
      (res) => <ConfirmDialog title={texts.confirmTitle} description={texts.confirmText(nextBase)} confirmLabel="Reset counter" danger res={res} />,
      { size: "sm" },
    );
    if (confirmed) await onReset(value);
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="flex gap-3 rounded-xl border border-warning/40 bg-warning/10 p-4 text-sm">
        <TriangleAlert className="mt-0.5 size-4 shrink-0 text-warning" aria-hidden />
        <div className="flex flex-col gap-1">
          <p className="flex items-center gap-1 font-semibold">
            {texts.resetWarningTitle}
            <InfoIcon id="qno-reset" />
          </p>
          <p className="text-muted">{texts.resetWarningText}</p>
        </div>
      </div>
      <p className="text-sm">
        Current counter value: <strong data-testid="current-counter">{counter}</strong>
      </p>
      <BoundedNumberField label="Reset counter to" value={value} min={0} max={maxCounterValue} onChange={setValue} disabled={resetting} />
      <p className="text-sm">{texts.nextLine(nextBase, kind.nextNumber(state, nextBase))}</p>
      <div>
        <Button variant="danger" isDisabled={resetting} onPress={() => void confirmAndReset()}>
          {resetting ? "Resetting…" : "Reset counter"}
        </Button>
      </div>
    </div>
  );
}
