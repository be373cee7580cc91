import { useEffect, useRef, useState, type ReactNode } from "react";
import { TextField } from "@/shared/forms";
import { CP, CustomerContactPersonPicker } from "@/shared/pickers";

export const PO_NUMBER_DELAY_MS = 650;

export type PartyQuickFilter = { customerId?: string; cpId?: string; poNumber: string };

type Placeholders = { customer: string; contactPerson: string; poNumber: string };

type Props = {
  filter: PartyQuickFilter;
  onChange: (patch: Partial<PartyQuickFilter>) => void;
  placeholders: Placeholders;
  /** Further fields after the PO number. */
  children?: ReactNode;
};

/** Customer, contact person (cleared with the customer) and PO number, applied a moment after typing stops. */
export function PartyQuickFilters({ filter, onChange, placeholders, children }: Props) {
  const [poText, setPoText] = useState(filter.poNumber);
  // A PO number set from elsewhere (an advanced filter, a cleared filter) shows in the box too.
  const [appliedPo, setAppliedPo] = useState(filter.poNumber);
  if (filter.poNumber !== appliedPo) {
    setAppliedPo(filter.poNumber);
    setPoText(filter.poNumber);
  }
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const typePo = (text: string) => {
    setPoText(text);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => onChange({ poNumber: text }), PO_NUMBER_DELAY_MS);
  };

  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <CP
          label="Customer"
          placeholder={placeholders.customer}
          value={filter.customerId}
          onChange={(customerId) => onChange({ customerId: customerId || undefined, cpId: undefined })}
        />
      </div>
      <div className="w-56">
        <CustomerContactPersonPicker
          placeholder={placeholders.contactPerson}
          customerId={filter.customerId}
          value={filter.cpId}
          onChange={(cpId) => onChange({ cpId })}
        />
      </div>
      <div className="w-56">
        <TextField label="PO Number" placeholder={placeholders.poNumber} value={poText} onChange={typePo} />
      </div>
      {children}
    </div>
  );
}
