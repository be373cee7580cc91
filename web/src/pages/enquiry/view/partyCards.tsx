import type { EnquiryRead } from "@vornhal/model";
import { Pencil } from "lucide-react";
import { openRecordEditor } from "@/features/sales/openRecordEditor";
import { InfoCard } from "@/features/sales/InfoCard";

const ADDRESS_PARTS = ["plotNo", "street", "city", "state", "country", "postalCode"] as const;

/** The present parts of an address joined by ", ". */
export function addressText(address: Record<string, unknown> | null | undefined): string {
  if (!address) return "";
  return ADDRESS_PARTS.map((part) => address[part])
    .filter((value) => (typeof value === "string" && value.trim() !== "") || typeof value === "number")
    .join(", ");
}

/** The customer with a pencil that opens its editor; `onEdited` runs once the editor closes. */
export function CustomerCard({ enquiry, onEdited }: { enquiry: EnquiryRead; onEdited: () => void }) {
  const customerId = enquiry.customerDetails?._id ?? enquiry.idOfCustomer;
  const editCustomer = async () => {
    if (!customerId) return;
    await openRecordEditor("Customer", String(customerId), { size: "cover" });
    onEdited();
  };
  const name = (
    <span className="inline-flex items-center gap-2">
      {enquiry.nameOfCustomer || "—"}
      {customerId ? (
        <button type="button" aria-label="Edit customer" className="text-muted hover:text-foreground" onClick={() => void editCustomer()}>
          <Pencil className="size-3.5" aria-hidden />
        </button>
      ) : null}
    </span>
  );
  const details = enquiry.customerDetails as { address?: Record<string, unknown>; gstNumber?: string } | undefined;
  return (
    <InfoCard
      title="Customer"
      rows={[
        { label: "Name", value: name },
        { label: "Address", value: addressText(details?.address) },
        { label: "GST", value: details?.gstNumber },
      ]}
    />
  );
}

export function ContactPersonCard({ enquiry }: { enquiry: EnquiryRead }) {
  const person = enquiry.cpDetails as { email?: string; phoneNumber?: string; post?: string } | undefined;
  return (
    <InfoCard
      title="Contact Person"
      rows={[
        { label: "Name", value: enquiry.nameOfContactPerson },
        { label: "Email", value: person?.email },
        { label: "Phone", value: person?.phoneNumber },
        { label: "Post / Role", value: person?.post },
      ]}
    />
  );
}
