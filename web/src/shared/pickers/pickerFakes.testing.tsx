// A stand-in for the search pickers in component tests: a plain input named by the placeholder,
// so a test sets a record id directly and the form's own rules are what it sees.
type IdPickerProps = { value?: string | null; onChange: (id: string) => void; placeholder?: string; isDisabled?: boolean; autoFocus?: boolean };

export function IdInput({ value, onChange, placeholder, isDisabled, autoFocus }: IdPickerProps) {
  return (
    <input
      aria-label={placeholder}
      value={value ?? ""}
      disabled={isDisabled}
      autoFocus={autoFocus}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
