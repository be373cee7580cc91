import { dateLines, dateOrDash, perLine } from "@/features/followUp";
import type { ColumnDescriptor } from "@/shared/table";
import type { SupplierFollowUpRow } from "@vornhal/model/requests";

const textOrDash = (value: string | number | null | undefined) => (value === undefined || value === null || value === "" ? "—" : String(value));

/** The columns both supplier follow-up tables share, by key. */
export const supplierFollowUpColumns = {
  supplier: { key: "supplier", label: "Supplier", render: (row) => textOrDash(row.nameOfSupplier) },
  cp: { key: "cp", label: "CP", render: (row) => textOrDash(row.nameOfContactPerson) },
  products: { key: "products", label: "Product", render: (row) => perLine(row.products, (line) => textOrDash(line.nameOfProductCode)) },
  qty: { key: "qty", label: "Qty", render: (row) => perLine(row.products, (line) => textOrDash(line.quantity)) },
  lastSent: { key: "lastSent", label: "Last Sent", render: (row) => dateOrDash(row.lastEmailSentAt) },
  followUps: { key: "followUps", label: "Follow Ups", render: (row) => dateLines(row.followupSendDates) },
} satisfies Record<string, ColumnDescriptor<SupplierFollowUpRow>>;

export { textOrDash };
