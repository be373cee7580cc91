import { useState } from "react";
import type { z } from "zod";
import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import type { PlaceFields } from "./warehouseRequests";

export type PlaceFormDialogProps = {
  title: string;
  /** The place this one sits in, shown as "In: <name>". */
  parentName?: string;
  nameLabel: string;
  /** The record's own schema: it trims the texts and words the refusals. */
  schema: z.ZodType<PlaceFields, unknown>;
  initial?: PlaceFields;
  submitLabel: string;
  /** Gets the checked fields; true closes the dialog, false keeps what was typed. */
  onSubmit: (fields: PlaceFields) => Promise<boolean>;
  res: ModalResolve<boolean>;
};

/** The add and edit form of a godown, a room or a rack: a name and a description. */
export function PlaceFormDialog({ title, parentName, nameLabel, schema, initial, submitLabel, onSubmit, res }: PlaceFormDialogProps) {
  const [name, setName] = useState(initial?.name ?? "");
  const [description, setDescription] = useState(initial?.description ?? "");
  const [nameError, setNameError] = useState<string>();
  const [busy, setBusy] = useState(false);

  const submit = async () => {
    if (busy) return;
    const checked = schema.safeParse({ name, description });
    if (!checked.success) {
      setNameError(checked.error.issues.find((issue) => issue.path[0] === "name")?.message ?? checked.error.issues[0]?.message);
      return;
    }
    setNameError(undefined);
    setBusy(true);
    try {
      if (await onSubmit(checked.data)) res(true);
    } finally {
      setBusy(false);
    }
  };

  return (
    <form
      className="flex flex-col gap-4 p-6"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <div>
        <h2 className="text-xl font-semibold">{title}</h2>
        {parentName !== undefined ? <p className="mt-1 text-sm text-muted">In: {parentName}</p> : null}
      </div>
      <TextField label={nameLabel} value={name} onChange={setName} error={nameError} autoFocus />
      <TextField label="Description" value={description} onChange={setDescription} rows={3} />
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={busy}>
          {submitLabel}
        </Button>
      </div>
    </form>
  );
}
