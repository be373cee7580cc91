import { useCallback, useState } from "react";

/** The raw texts of a worksheet's fields, kept while the user switches what to compute. */
export function useFieldValues<K extends string>(initial: Partial<Record<K, string>> = {}) {
  const [values, setValues] = useState<Partial<Record<K, string>>>(initial);
  const bind = useCallback(
    (key: K) => ({
      value: values[key] ?? "",
      onChange: (value: string) => setValues((current) => ({ ...current, [key]: value })),
    }),
    [values],
  );
  return { values, bind };
}
