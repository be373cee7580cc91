import { useCallback } from "react";
import { fetchContactPersonOption, searchContactPersonOptions, searchFirmContactPersonOptions, SearchComponent } from "@/shared/pickers";

type Props = { customerId?: string; value?: string; onChange: (cpId: string | undefined) => void };

/** The chosen customer's contact persons, or every contact person of the firm while none is chosen. */
export function OrderContactPersonPicker({ customerId, value, onChange }: Props) {
  const onSearch = useCallback(
    (query: string, start: number, end: number) =>
      customerId ? searchContactPersonOptions(query, start, end, customerId) : searchFirmContactPersonOptions(query, start, end),
    [customerId],
  );
  return (
    <SearchComponent
      key={customerId ?? ""}
      label="Contact Person"
      placeholder="Search contact persons..."
      value={value ?? null}
      onChange={(next) => onChange(typeof next === "string" && next !== "" ? next : undefined)}
      onSearch={onSearch}
      fetchOptionById={fetchContactPersonOption}
    />
  );
}
