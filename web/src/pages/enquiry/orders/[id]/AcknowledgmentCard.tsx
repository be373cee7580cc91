import { InfoCard, Tag } from "@/features/sales/InfoCard";
import { acknowledgmentTimeText, acknowledgmentView } from "./acknowledgment";
import type { AcknowledgmentRecord } from "./salesOrderTypes";

/** The state of the order's acknowledgment mail. */
export function AcknowledgmentCard({ record }: { record: AcknowledgmentRecord | null | undefined }) {
  const { chip, rows } = acknowledgmentView(record);
  return (
    <InfoCard
      title="Acknowledgment"
      rows={[
        { label: "Status", value: <Tag tone={chip.tone}>{chip.label}</Tag> },
        ...(rows
          ? [
              { label: rows.byLabel, value: rows.by },
              { label: rows.atLabel, value: acknowledgmentTimeText(rows.at) },
            ]
          : []),
      ]}
    >
      {rows ? null : <p className="text-sm text-muted">No acknowledgment has been sent for this order yet.</p>}
    </InfoCard>
  );
}
