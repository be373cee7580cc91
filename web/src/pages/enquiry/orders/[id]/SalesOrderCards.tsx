import { formatDateLong } from "@/shared/format";
import { InfoCard, Tag } from "@/features/sales/InfoCard";
import { PoFilesButton } from "@/features/sales/PoFilesButton";
import { openPoFile } from "../../shared/analytics/openPoFile";
import { AcknowledgmentCard } from "./AcknowledgmentCard";
import { OrderValueCard } from "./OrderValueCard";
import type { SalesOrder } from "./salesOrderTypes";

const personName = (person: SalesOrder["idOfContactPerson"]) =>
  person ? [person.salutation, person.firstName, person.lastName].filter(Boolean).join(" ") : "";

/** The order's facts, value, parties, purchase order, acknowledgment and note. */
export function SalesOrderCards({ order, showNote }: { order: SalesOrder; showNote: boolean }) {
  const customer = order.idOfCustomer;
  const contact = order.idOfContactPerson;
  const po = order.po;
  return (
    <div className="grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3">
      <InfoCard
        title="Customer"
        rows={[
          { label: "Name", value: customer?.customerName },
          { label: "GST", value: customer?.gstNumber },
        ]}
      />
      <InfoCard
        title="Order Info"
        rows={[
          { label: "Delivery Status", value: order.isDelivered ? <Tag tone="success">Delivered</Tag> : <Tag tone="warning">Pending</Tag> },
          { label: "Created", value: formatDateLong(order.createdAt) },
          ...(order.enquiryNo ? [{ label: "Enquiry Ref", value: order.enquiryNo }] : []),
        ]}
      />
      <OrderValueCard lines={order.products ?? []} charges={order.additionalCharges ?? []} />
      <InfoCard
        title="Contact Person"
        rows={[
          { label: "Name", value: personName(contact) },
          { label: "Email", value: contact?.email },
          { label: "Phone", value: contact?.phoneNumber },
          { label: "Post / Role", value: contact?.post },
        ]}
      />
      {po?.hasPoArrived ? (
        <InfoCard
          title="Purchase Order"
          rows={[
            { label: "PO Number", value: po.poNumber },
            { label: "PO Date", value: formatDateLong(po.poDate) },
            ...(po.nameOfPoUploadedBy ? [{ label: "Uploaded By", value: po.nameOfPoUploadedBy }] : []),
            {
              label: "Attachments",
              value: <PoFilesButton source="order" parentId={order._id} documentCount={po.poDocumentsCount ?? 0} openFile={openPoFile} />,
            },
          ]}
        />
      ) : null}
      <AcknowledgmentCard record={order.acknowledgmentSent} />
      {showNote && order.universalNote ? (
        <InfoCard title="Note">
          <p className="whitespace-pre-wrap text-sm">{order.universalNote}</p>
        </InfoCard>
      ) : null}
    </div>
  );
}
