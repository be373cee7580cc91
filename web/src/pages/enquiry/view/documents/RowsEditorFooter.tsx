import { Plus } from "lucide-react";
import { Button } from "@/shared/kit";

export type RowsEditorFooterProps = {
  addLabel: string;
  onAdd: () => void;
  onCancel: () => void;
  onSave: () => void;
  saving: boolean;
  /** Only "Close" is offered. */
  readOnly?: boolean;
};

/** The foot of a rows editor: add a row on the left, cancel and save on the right ("Close" alone when read-only). */
export function RowsEditorFooter({ addLabel, onAdd, onCancel, onSave, saving, readOnly = false }: RowsEditorFooterProps) {
  if (readOnly) {
    return (
      <div className="flex justify-end">
        <Button variant="secondary" onPress={onCancel}>
          Close
        </Button>
      </div>
    );
  }
  return (
    <div className="flex items-center justify-between gap-2">
      <Button variant="secondary" isDisabled={saving} onPress={onAdd}>
        <Plus className="size-4" aria-hidden="true" />
        {addLabel}
      </Button>
      <div className="flex gap-2">
        <Button variant="secondary" isDisabled={saving} onPress={onCancel}>
          Cancel
        </Button>
        <Button isDisabled={saving} onPress={onSave}>
          Save
        </Button>
      </div>
    </div>
  );
}
