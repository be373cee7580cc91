import { ChoiceField } from "@/shared/forms";
import type { DeliveryStatus } from "./orderFilter";

const statusChoices = [
  { value: "", label: "All" },
  { value: "delivered", label: "Delivered" },
  { value: "pending", label: "Pending Delivery" },
];

/** The orders' quick filter by delivery status. */
export function OrderStatusFilter({ status, onChange }: { status: DeliveryStatus; onChange: (status: DeliveryStatus) => void }) {
  return (
    <div className="w-44">
      <ChoiceField label="Delivery Status" value={status} choices={statusChoices} onChange={(next) => onChange(next as DeliveryStatus)} />
    </div>
  );
}
