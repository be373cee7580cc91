import type { ReactNode } from "react";
import { fetchCustomerOption, searchCustomerOptions } from "./lookups";
import { singleId } from "./pickerValue";
import { SearchComponent } from "./SearchComponent";

export type CPProps = {
  label?: ReactNode;
  placeholder?: string;
  error?: ReactNode;
  isDisabled?: boolean;
  value: string | null | undefined;
  onChange: (value: string) => void;
};

/** The customer picker of sales forms: one customer, searched by name. */
export function CP({ label = "Customer Name", placeholder, error, isDisabled, value, onChange }: CPProps) {
  return (
    <SearchComponent
      label={label}
      placeholder={placeholder}
      error={error}
      isDisabled={isDisabled}
      value={value}
      onChange={(next) => onChange(singleId(next))}
      onSearch={searchCustomerOptions}
      fetchOptionById={fetchCustomerOption}
    />
  );
}
