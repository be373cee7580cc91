import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { useSubmitOnce } from "../useSubmitOnce";
import type { UnitFields } from "./unitRequests";

export type UnitFormDialogProps = {
  title: string;
  submitLabel: string;
  initial?: UnitFields;
  /** Sends the trimmed fields; true closes the dialog, false keeps what was typed. */
  onSubmit: (fields: UnitFields) => Promise<boolean>;
  res: ModalResolve<boolean>;
};

/** The add and edit form of a product unit. */
export function UnitFormDialog({ title, submitLabel, initial, onSubmit, res }: UnitFormDialogProps) {
  const [name, setName] = useState(initial?.name ?? "");
  const [shortform, setShortform] = useState(initial?.shortform ?? "");
  const { busy, submit: send } = useSubmitOnce(onSubmit, res);
  const ready = name.trim() !== "" && shortform.trim() !== "" && !busy;
  const submit = () => (ready ? send({ name: name.trim(), shortform: shortform.trim() }) : Promise.resolve());

  return (
    <form
      className="flex flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <h2 className="text-xl font-semibold">{title}</h2>
      <TextField label="Display Name" value={name} onChange={setName} placeholder="e.g. Kilogram" autoFocus />
      <TextField label="Shortform" value={shortform} onChange={setShortform} placeholder="e.g. kg" />
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={!ready}>
          {submitLabel}
        </Button>
      </div>
    </form>
  );
}
