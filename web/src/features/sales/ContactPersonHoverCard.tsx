import { useState } from "react";
import { contactPersonLabel } from "@/shared/pickers/lookups";
import { useTooltipStore } from "@/shared/table/useTooltipStore";
import { openRecordEditor } from "./openRecordEditor";
import { FieldLine, NameLine, PartyHoverCard } from "./PartyCardParts";
import { readRecordById, textField } from "./readRecordById";

export type ContactPersonHoverCardProps = {
  name?: string | null;
  id?: string | null;
  isToolTipDisabled?: boolean;
  /** Runs after the contact person editor closes. */
  refresh?: () => void;
};

/** A contact person's name with a card of their name, e-mail, phone and post. */
export function ContactPersonHoverCard({ name, id, isToolTipDisabled, refresh }: ContactPersonHoverCardProps) {
  const hiddenByUser = useTooltipStore((state) => !state.visible.contactPerson);
  const [person, setPerson] = useState<Record<string, unknown> | undefined>(undefined);
  const shown = name?.trim() || "—";
  if (!id || isToolTipDisabled || hiddenByUser) return <span>{shown}</span>;

  // The editor starts from the person as the card read them, under their company (the customer).
  const edit = async (record: Record<string, unknown>) => {
    await openRecordEditor("ContactPerson", id, { row: record, size: "lg" });
    refresh?.();
  };
  const field = (key: string) => (person ? textField(person, key) : undefined);
  return (
    <PartyHoverCard shown={shown} label="Contact person details" onOpen={() => void readRecordById("contact-person", id).then(setPerson)}>
      <NameLine
        caption=" Name : "
        name={person ? contactPersonLabel(person) : undefined}
        editLabel="Edit Contact Person"
        onEdit={person ? () => void edit(person) : undefined}
      />
      <FieldLine caption="Email : " value={field("email")} />
      <FieldLine caption="Phone : " value={field("phoneNumber")} />
      <FieldLine caption="Post : " value={field("post")} />
    </PartyHoverCard>
  );
}
