import { useState } from "react";
import { truncateText } from "@/shared/kit/TruncatedTooltip";
import { useTooltipStore } from "@/shared/table/useTooltipStore";
import { openRecordEditor } from "./openRecordEditor";
import { FieldLine, NameLine, PartyHoverCard } from "./PartyCardParts";
import { readRecordById, textField } from "./readRecordById";

export type CustomerHoverCardProps = {
  id?: string | null;
  name?: string | null;
  /** Runs after the customer editor closes. */
  refresh?: () => void;
  isToolTipDisabled?: boolean;
  /** Characters of the name shown before it is cut. */
  nameLimit?: number;
};

const NAME_LIMIT = 30;

/** A customer's name (cut to 30 characters unless told otherwise) with a card of its name and GST number. */
export function CustomerHoverCard({ id, name, refresh, isToolTipDisabled, nameLimit = NAME_LIMIT }: CustomerHoverCardProps) {
  const hiddenByUser = useTooltipStore((state) => !state.visible.customer);
  const [customer, setCustomer] = useState<Record<string, unknown> | undefined>(undefined);
  const shown = truncateText(name ?? "", nameLimit).shown;
  if (!id || isToolTipDisabled || hiddenByUser) return <span>{shown}</span>;

  const edit = async () => {
    await openRecordEditor("Customer", id, { size: "2xl" });
    refresh?.();
  };
  const field = (key: string) => (customer ? textField(customer, key) : undefined);
  return (
    <PartyHoverCard shown={shown} label="Customer details" onOpen={() => void readRecordById("customer", id).then(setCustomer)}>
      <NameLine caption="Name : " name={field("customerName")} editLabel="Edit Customer" onEdit={() => void edit()} />
      <FieldLine caption="GST No : " value={field("gstNumber")} />
    </PartyHoverCard>
  );
}
