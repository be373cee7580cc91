import { useState } from "react";
import { closingDateError, fromLocalInput, toLocalInput } from "./closingDate";

/** A closing-date field's text and error; `check` gives the picked time, or shows why it cannot be used. */
export function useClosingDateField(missingMessage: string, initial?: number | null) {
  const [value, setValue] = useState(initial ? toLocalInput(initial) : "");
  const [error, setError] = useState<string>();
  const onChange = (next: string) => {
    setValue(next);
    setError(undefined);
  };
  const check = (): number | undefined => {
    const closingDate = fromLocalInput(value);
    const problem = closingDateError(closingDate, Date.now(), missingMessage);
    if (problem || closingDate === undefined) {
      setError(problem);
      return undefined;
    }
    return closingDate;
  };
  return { value, error, onChange, check };
}
