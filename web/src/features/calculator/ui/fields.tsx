import { Input, Label, ListBox, Select, TextField } from "@heroui/react";
import type { Key, ReactNode } from "react";

interface AmountFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  /** Text after the field, such as "%" or a unit. */
  suffix?: string;
  placeholder?: string;
  optional?: boolean;
}

/** A labelled text field for a number; the worksheet parses what is typed. */
export function AmountField({ label, value, onChange, suffix, placeholder, optional }: AmountFieldProps) {
  return (
    <TextField value={value} onChange={onChange} className="flex flex-col gap-1">
      <Label>
        {label}
        {optional && <span className="ml-1 text-xs text-muted">(optional)</span>}
      </Label>
      <div className="flex items-center gap-2">
        <Input inputMode="decimal" autoComplete="off" placeholder={placeholder} className="w-full" />
        {suffix && <span className="shrink-0 text-sm text-muted">{suffix}</span>}
      </div>
    </TextField>
  );
}

export interface Choice {
  id: string;
  label: string;
}

interface ChoicePickerProps {
  label: string;
  choices: readonly Choice[];
  value: string | null;
  onChange: (id: string) => void;
  placeholder?: string;
}

/** A labelled single-choice picker. */
export function ChoicePicker({ label, choices, value, onChange, placeholder }: ChoicePickerProps) {
  return (
    <Select
      className="flex flex-col gap-1"
      value={value}
      placeholder={placeholder}
      onChange={(key: Key | null) => {
        if (key != null) onChange(String(key));
      }}
    >
      <Label>{label}</Label>
      <Select.Trigger>
        <Select.Value />
        <Select.Indicator />
      </Select.Trigger>
      <Select.Popover>
        <ListBox>
          {choices.map((choice) => (
            <ListBox.Item key={choice.id} id={choice.id} textValue={choice.label}>
              {choice.label}
              <ListBox.ItemIndicator />
            </ListBox.Item>
          ))}
        </ListBox>
      </Select.Popover>
    </Select>
  );
}

/** Inputs on the left, results on the right. */
export function WorksheetLayout({ inputs, result }: { inputs: ReactNode; result: ReactNode }) {
  return (
    <div className="grid gap-6 md:grid-cols-2">
      <div className="flex flex-col gap-4">{inputs}</div>
      <div>{result}</div>
    </div>
  );
}
