import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { useSubmitOnce } from "../useSubmitOnce";

export type MakeNameDialogProps = {
  title: string;
  initialName?: string;
  placeholder?: string;
  submitLabel: string;
  busyLabel: string;
  /** Gets the trimmed name; true closes the dialog, false keeps what was typed. */
  onSubmit: (name: string) => Promise<boolean>;
  res: ModalResolve<boolean>;
};

/** The one-field add and edit dialog of a manufacturer: Enter saves, Escape cancels. */
export function MakeNameDialog({ title, initialName = "", placeholder, submitLabel, busyLabel, onSubmit, res }: MakeNameDialogProps) {
  const [name, setName] = useState(initialName);
  const { busy, submit: send } = useSubmitOnce(onSubmit, res);
  const ready = name.trim() !== "" && !busy;
  const submit = () => (ready ? send(name.trim()) : Promise.resolve());

  return (
    <form
      className="flex flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <h2 className="text-xl font-semibold">{title}</h2>
      <TextField
        label="Manufacturer Name"
        value={name}
        onChange={setName}
        placeholder={placeholder}
        autoFocus
        onKeyDown={(event) => {
          if (event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            res(false);
          }
        }}
      />
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={!ready}>
          {busy ? busyLabel : submitLabel}
        </Button>
      </div>
    </form>
  );
}
