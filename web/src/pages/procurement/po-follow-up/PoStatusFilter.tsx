import { ChoiceField } from "@/shared/forms";

export const poStatusChoices = [
  { value: "all", label: "All eligible" },
  { value: "sent", label: "Sent — none arrived" },
  { value: "partiallyArrived", label: "Partially arrived" },
] as const;

/** Which eligible orders to list: all, sent with nothing arrived, or partly arrived. */
export function PoStatusFilter({ value, onChange }: { value: string | undefined; onChange: (status: string) => void }) {
  return (
    <div className="w-56">
      <ChoiceField label="Status" value={value ?? "all"} choices={poStatusChoices} onChange={onChange} />
    </div>
  );
}
