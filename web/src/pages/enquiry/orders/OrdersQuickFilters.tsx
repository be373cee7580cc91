import { useEffect, useRef, useState } from "react";
import { ChoiceField, TextField } from "@/shared/forms";
import { AnyContactPersonFilter, CP } from "@/shared/pickers";
import type { DeliveryStatus, OrderQuickFilter } from "./orderFilter";

export const PO_NUMBER_DELAY_MS = 650;

const statusChoices = [
  { value: "", label: "All" },
  { value: "delivered", label: "Delivered" },
  { value: "pending", label: "Pending Delivery" },
];

type Props = { filter: OrderQuickFilter; onChange: (patch: Partial<OrderQuickFilter>) => void };

/** Customer, contact person, PO number (applied a moment after typing stops) and delivery status. */
export function OrdersQuickFilters({ filter, onChange }: Props) {
  const [poText, setPoText] = useState(filter.poNumber);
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
        <CP label="Customer" placeholder="Search customers..." value={filter.customerId} onChange={(customerId) => onChange({ customerId: customerId || undefined, cpId: undefined })} />
      </div>
      <div className="w-56">
        <AnyContactPersonFilter customerId={filter.customerId} value={filter.cpId} onChange={(cpId) => onChange({ cpId })} />
      </div>
      <div className="w-56">
        <TextField label="PO Number" placeholder="Search PO number..." value={poText} onChange={typePo} />
      </div>
      <div className="w-44">
        <ChoiceField
          label="Delivery Status"
          value={filter.status}
          choices={statusChoices}
          onChange={(status) => onChange({ status: status as DeliveryStatus })}
        />
      </div>
    </div>
  );
}
