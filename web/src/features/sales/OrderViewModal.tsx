import { useEffect, useState, type ReactNode } from "react";
import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import { orderViewOneRequest, type SalesOrderLine, type SalesOrderView } from "@vornhal/model/requests";
import { globalLoader } from "@/core/loader";
import { sendRequest } from "@/core/service/sendRequest";
import { formatCurrency, formatDate, formatNumber, MISSING } from "@/shared/format";
import { CloseFooter, SafeHtml, showToast, ToneText } from "@/shared/kit";
import { DataTable, TableControllerProvider } from "@/shared/table";
import { PoDocumentsButton } from "./PoDocumentsButton";
import type { OpenPoFile } from "./poDocuments";

type OrderLine = SalesOrderLine;
type ViewedOrder = SalesOrderView;

export type OrderViewModalProps = {
  orderId: string;
  close: () => void;
  /** Shows a PO document; the caller hands it to the file viewer. */
  openFile: OpenPoFile;
};

function Card({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-1 rounded-xl border border-border p-3 text-sm">
      <h3 className="font-semibold">{title}</h3>
      {children}
    </section>
  );
}

const Field = ({ label, children }: { label: string; children: ReactNode }) => (
  <div className="flex justify-between gap-2">
    <span className="text-muted">{label}</span>
    <span className="text-right">{children || MISSING}</span>
  </div>
);

const personName = (person: ViewedOrder["idOfContactPerson"]) =>
  person ? [person.salutation, person.firstName, person.lastName].filter(Boolean).join(" ") : "";

const unitText = (unit: OrderLine["unit"]) => unit?.shortform || unit?.name || "";

const productColumns = [
  { key: "product", label: "Product", render: (line: OrderLine) => line.idOfProductCode?.name ?? MISSING },
  { key: "qty", label: "Qty", render: (line: OrderLine) => `${formatNumber(line.quantity)} ${unitText(line.unit)}`.trim() },
  {
    key: "delivered",
    label: "Delivered",
    render: (line: OrderLine) => {
      const done = (line.deliveredQty ?? 0) >= (line.quantity ?? 0);
      return <ToneText tone={done ? "success" : "warning"}>{`${formatNumber(line.deliveredQty ?? 0)}/${formatNumber(line.quantity ?? 0)}`}</ToneText>;
    },
  },
  { key: "price", label: "Price/Unit", render: (line: OrderLine) => formatCurrency(netUnitPrice(line)) },
  { key: "tax", label: "Tax %", render: (line: OrderLine) => `${line.taxRateInPercentage ?? 0}%` },
  { key: "hsn", label: "HSN", defaultVisible: false, render: (line: OrderLine) => String(line.hsnCode ?? MISSING) },
];

const lineDescription = (line: OrderLine) => (
  <div className="flex flex-col gap-1 p-2 text-sm">
    <span className="font-semibold">Description</span>
    {line.description ? <SafeHtml html={line.description} /> : <span className="text-muted">No description.</span>}
  </div>
);

/** A read-only quick view of a sales order. */
export function OrderViewModal({ orderId, close, openFile }: OrderViewModalProps) {
  const [order, setOrder] = useState<ViewedOrder | null>(null);
  useEffect(() => {
    let active = true;
    const token = globalLoader.show("Loading order...");
    void sendRequest(orderViewOneRequest, { orderId }, { fallback: "Failed to load order" }).then((result) => {
      globalLoader.hide(token);
      if (!active) return;
      if (result.ok) setOrder(result.data);
      else showToast(result.message, { variant: "danger" });
    });
    return () => {
      active = false;
      globalLoader.hide(token);
    };
  }, [orderId]);

  if (!order) return <p className="p-6 text-center text-muted">Loading…</p>;
  const customer = order.idOfCustomer;
  const contact = order.idOfContactPerson;
  const po = order.po ?? {};
  const products = order.products ?? [];
  return (
    <div className="flex flex-col gap-3 p-4">
      <header className="flex flex-wrap items-center gap-2">
        <h2 className="text-lg font-semibold">{customer?.customerName || "Order"}</h2>
        <span className="text-sm text-muted">Enquiry ref: {order.enquiryNo || MISSING}</span>
        <span className={`rounded-full px-2 py-0.5 text-xs ${order.isDelivered ? "bg-success/15 text-success" : "bg-warning/15 text-warning"}`}>
          {order.isDelivered ? "Delivered" : "Pending Delivery"}
        </span>
      </header>
      <div className="grid grid-cols-1 gap-2 md:grid-cols-2">
        <Card title="Customer">
          <Field label="Name">{customer?.customerName}</Field>
          <Field label="GST">{customer?.gstNumber}</Field>
        </Card>
        <Card title="Order Info">
          <Field label="Delivery Status">{order.isDelivered ? "Delivered" : "Pending"}</Field>
          <Field label="Created">{formatDate(order.createdAt)}</Field>
          <Field label="Enquiry Ref">{order.enquiryNo}</Field>
        </Card>
        <Card title="Contact Person">
          <Field label="Name">{personName(contact)}</Field>
          <Field label="Email">{contact?.email}</Field>
          <Field label="Phone">{contact?.phoneNumber}</Field>
          <Field label="Post / Role">{contact?.post}</Field>
        </Card>
        {po.hasPoArrived ? (
          <Card title="Purchase Order">
            <Field label="PO Number">{po.poNumber}</Field>
            <Field label="PO Date">{formatDate(po.poDate)}</Field>
            <Field label="Uploaded By">{po.nameOfPoUploadedBy}</Field>
            <Field label="Attachments">
              <PoDocumentsButton source="order" parentId={order._id} poDocumentIds={po.poDocumentIds} openFile={openFile} />
            </Field>
          </Card>
        ) : null}
        {order.universalNote ? (
          <Card title="Note">
            <p className="whitespace-pre-wrap">{order.universalNote}</p>
          </Card>
        ) : null}
      </div>
      <h3 className="font-semibold">Products ({products.length})</h3>
      <TableControllerProvider>
        <DataTable
          id="order-view-modal-products"
          columns={productColumns}
          data={products}
          keyExtractor={(line) => line._id ?? ""}
          expandedRowRenderer={lineDescription}
        />
      </TableControllerProvider>
      <CloseFooter onClose={close} />
    </div>
  );
}
