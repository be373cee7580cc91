import { useId, useState, type ReactNode } from "react";
import { fieldBoxClass, Labelled, type Choice } from "@/shared/forms";

type BoundedNumberFieldProps = {
  label: string;
  value: number;
  min: number;
  max: number;
  onChange: (value: number) => void;
  hint?: ReactNode;
  disabled?: boolean;
};

/**
 * A whole-number field held within min..max; an empty entry counts as min. What is typed
 * stays as typed until the field loses focus, so clearing it to type anew does not jump.
 */
export function BoundedNumberField({ label, value, min, max, onChange, hint, disabled }: BoundedNumberFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const change = (text: string) => {
    const digits = text.replace(/\D/g, "");
    setDraft(digits);
    onChange(digits === "" ? min : Math.min(max, Math.max(min, Number(digits))));
  };
  return (
    <Labelled label={label} hint={hint}>
      <input
        className={fieldBoxClass()}
        inputMode="numeric"
        value={draft ?? String(value)}
        disabled={disabled}
        onChange={(event) => change(event.target.value)}
        onBlur={() => setDraft(null)}
      />
    </Labelled>
  );
}

type TextInputFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  note?: ReactNode;
  placeholder?: string;
  disabled?: boolean;
};

/** A labelled text box with a note under it. */
export function TextInputField({ label, value, onChange, note, placeholder, disabled }: TextInputFieldProps) {
  return (
    <div className="flex flex-col gap-1">
      <Labelled label={label}>
        <input
          className={fieldBoxClass()}
          value={value}
          placeholder={placeholder}
          disabled={disabled}
          onChange={(event) => onChange(event.target.value)}
        />
      </Labelled>
      {note ? <p className="text-xs text-muted">{note}</p> : null}
    </div>
  );
}

type RadioChoiceProps = {
  label: string;
  value: string;
  choices: ReadonlyArray<Choice & { hint?: string }>;
  onChange: (value: string) => void;
  disabled?: boolean;
};

/** A labelled group of radio buttons, each with an optional hint. */
export function RadioChoice({ label, value, choices, onChange, disabled }: RadioChoiceProps) {
  const name = useId();
  return (
    <fieldset className="flex flex-col gap-2 text-sm" disabled={disabled}>
      <legend className="mb-1 font-medium">{label}</legend>
      {choices.map((choice) => (
        <label key={choice.value} className="flex items-start gap-2">
          <input type="radio" name={name} className="mt-1" checked={value === choice.value} onChange={() => onChange(choice.value)} />
          <span className="flex flex-col">
            <span>{choice.label}</span>
            {choice.hint ? <span className="text-xs text-muted">{choice.hint}</span> : null}
          </span>
        </label>
      ))}
    </fieldset>
  );
}
