import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { invitationsOfEvent } from "./sourcing-store.ts";

type StoredLine = Record<string, unknown> & { _id: string };

export interface CartLineView {
  lineItemId: string;
  productCodeName: string;
  quantity: number;
  unitName: string;
  makes: Array<{ name: string }>;
  description: string;
}

export interface CartSupplierView {
  invitationId: string;
  supplierId: string;
  supplierName: string;
  contactPersonName: string | null;
  contactPersonEmail: string | null;
  lines: CartLineView[];
}

export interface CartView {
  eventId: string;
  closingDate: number | null;
  defaultRfqClosingDays: number;
  lineItemCount: number;
  suppliers: CartSupplierView[];
}

const text = (value: unknown) => (typeof value === "string" ? value : "");
const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

export const eventLinesOf = (event: StoredRecord): StoredLine[] => (Array.isArray(event.lineItems) ? (event.lineItems as StoredLine[]) : []);

/** The user's own default for a cart's closing date, in whole days; below 1 means none. */
export function defaultClosingDaysOf(user: StoredRecord): number {
  const days = user.defaultRfqClosingDays;
  return typeof days === "number" && Number.isFinite(days) ? Math.max(0, Math.floor(days)) : 0;
}

function lineView(ctx: ServiceContext, line: StoredLine): CartLineView {
  const nameOf = (kind: string, id: unknown) => (typeof id === "string" ? text(ctx.store.get(kind, id)?.name) : "");
  return {
    lineItemId: line._id,
    productCodeName: nameOf("ProductCode", line.idOfProductCode),
    quantity: Number(line.quantity ?? 0),
    unitName: nameOf("ProductUnit", line.unit),
    makes: ids(line.make).map((id) => ({ name: nameOf("Make", id) })),
    description: text(line.description),
  };
}

/** The open cart as the cart page reads it: one row per vendor invitation, in cart-add order. */
export function cartViewOf(ctx: ServiceContext, event: StoredRecord, user: StoredRecord): CartView {
  const lines = eventLinesOf(event);
  const invitations = invitationsOfEvent(ctx, event).sort((a, b) => Number(a.letterIndex ?? 0) - Number(b.letterIndex ?? 0));
  return {
    eventId: event._id,
    closingDate: typeof event.closingDate === "number" ? event.closingDate : null,
    defaultRfqClosingDays: defaultClosingDaysOf(user),
    lineItemCount: lines.length,
    suppliers: invitations.map((invitation) => {
      const person = ctx.store.get("SupplierContactPerson", String(invitation.supplierContactPersonId));
      const wanted = ids(invitation.lineItemIds);
      return {
        invitationId: invitation._id,
        supplierId: String(invitation.supplierId),
        supplierName: text(ctx.store.get("Supplier", String(invitation.supplierId))?.name),
        contactPersonName: text(person?.name) || null,
        contactPersonEmail: text(person?.email).trim() || null,
        lines: lines.filter((line) => wanted.includes(line._id)).map((line) => lineView(ctx, line)),
      };
    }),
  };
}
