import type { PurchaseOrderChargeRead, PurchaseOrderRead } from "@vornhal/model/records";
import type { PurchaseOrderCopyRead } from "@vornhal/model/requests";
import type { purchaseOrderSaveFields } from "@/features/purchaseOrders";
import { storedEntryLine, type EntryLine } from "./entryLines";
import type { EntryFormValues } from "./useEntryLines";

export type LoaderText = readonly [title: string, subtitle: string];

/** What an append sends back of the draft exactly as it was read. */
export type DraftCarry = { additionalCharges: PurchaseOrderChargeRead[]; universalNote: string };

/** A form ready to show: its values, the numbering mode and, for a merge, where the appended lines begin. */
export type LoadedEntry = {
  values: EntryFormValues;
  autoNumbering: boolean;
  /** Index of the first appended line; absent unless lines were appended to a draft. */
  appendStart?: number;
  /** The separator's text above the first appended line. */
  separator?: string;
  /** A line of guidance over the form. */
  notice?: string;
  draft?: DraftCarry;
};

/** A load that cannot give a form: what to tell the user, and where to go (nowhere: the empty form stays). */
export type LoadRefusal = { message: string; variant: "danger" | "warning"; to?: string; autoNumbering?: boolean };

export type LoadOutcome = { ok: true; entry: LoadedEntry } | ({ ok: false } & LoadRefusal);

export type SaveFields = ReturnType<typeof purchaseOrderSaveFields>;

/** One of the six pages of the entry form: what it loads, what it locks, how it saves and where it goes. */
export type EntryMember = {
  title: string;
  /** The global loader's text while loading; absent for a member that only peeks at the number. */
  loader?: LoaderText;
  load: () => Promise<LoadOutcome>;
  /** True for every member that loads an existing or pre-filled order. */
  isEditPage: boolean;
  supplierLocked: boolean;
  contactLocked: boolean;
  saveLabel: string;
  /** Where "Cancel" goes; no Cancel button without it. */
  cancelTo?: string;
  save: {
    subtitle: string;
    path: "add" | "update" | "append-from-rfq";
    body: (fields: SaveFields, entry: LoadedEntry | undefined) => unknown;
    success: string;
    fallback: string;
    /** Where to go after saving, given the reply's data. */
    to: (reply: { _id?: string } | null | undefined) => string;
  };
};

export const PURCHASE_ORDER_LIST = "/procurement/purchase-orders";
export const purchaseOrderViewPath = (id: string) => `/procurement/purchase-orders/view/${encodeURIComponent(id)}`;

/** The header of a stored order (or of one read to copy, which has no number) as the form holds it. */
export const storedHeader = (order: PurchaseOrderCopyRead & { poNumber?: string }): Omit<EntryFormValues, "products"> => ({
  idOfSupplier: order.idOfSupplier,
  idOfSupplierContactPerson: order.idOfSupplierContactPerson ?? null,
  dateOfPo: order.dateOfPo,
  poNumber: order.poNumber ?? "",
  supplierQuotationNo: order.supplierQuotationNo ?? "",
  offerDate: order.offerDate ?? null,
});

/** The draft's charges and note exactly as read, for an append to send back. */
export const draftCarry = (order: PurchaseOrderRead): DraftCarry => ({
  additionalCharges: order.additionalCharges ?? [],
  universalNote: order.universalNote ?? "",
});

/** The save of a member that makes a new order and goes back to the list. */
export const newOrderSave = (
  success: string,
  links: { sourcingEventId: string; vendorInvitationId: string } | Record<string, never> = {},
): EntryMember["save"] => ({
  subtitle: "Processing your purchase order…",
  path: "add",
  body: (fields) => ({ ...fields, ...links }),
  success,
  fallback: "Save failed",
  to: () => PURCHASE_ORDER_LIST,
});

/** A draft with lines appended below its own: the draft's header, and its charges and note kept for the save. */
export function appendedEntry(
  draft: PurchaseOrderRead,
  appended: EntryLine[],
  autoNumbering: boolean,
  texts: { separator: string; notice: string },
): LoadedEntry {
  const own = draft.products.map(storedEntryLine);
  return {
    values: { ...storedHeader(draft), products: [...own, ...appended] },
    autoNumbering,
    appendStart: own.length,
    ...texts,
    draft: draftCarry(draft),
  };
}
