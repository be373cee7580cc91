import type { ReactNode } from "react";
import { fieldBoxClass, Labelled } from "./FormFields";

export type Choice<T extends string = string> = { value: T; label: string };

type ChoiceFieldProps = {
  label: string;
  value: string;
  choices: readonly Choice[];
  onChange: (value: string) => void;
  /** Shown beside the label, e.g. an info icon. */
  hint?: ReactNode;
  disabled?: boolean;
};

/** A labelled choice list of a record form. */
export function ChoiceField({ label, value, choices, onChange, hint, disabled }: ChoiceFieldProps) {
  return (
    <Labelled label={label} hint={hint}>
      <select className={fieldBoxClass()} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value)}>
        {choices.map((choice) => (
          <option key={choice.label} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
    </Labelled>
  );
}
