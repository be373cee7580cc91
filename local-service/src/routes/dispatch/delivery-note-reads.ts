import { deliveryNoteListAttachableRequest, deliveryNoteListRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { listOf, nameReader, numberOr, textOf } from "../sales/analytics-sources.ts";
import { deliveredOfLines } from "./order-line-delivered.ts";
import { requireOrderOf } from "./order-of-request.ts";

/** Goods handed to a customer before a sales order existed; linked to the order later. */
export const deliveryNoteKind = "DeliveryChallan";

const noteReaders = { kind: "session", permissions: ["delivery.seeDeliveryChallans"] } as const;
const noteAttachers = { kind: "session", permissions: ["delivery.attachChallanToOrder"] } as const;

const noteLines = (note: StoredRecord) => listOf(note.products);

/** A delivery note as its lists show it. */
function noteRow(names: ReturnType<typeof nameReader>, note: StoredRecord) {
  const contact = names.record("ContactPerson", note.idOfContactPerson);
  return {
    _id: note._id,
    challanNumber: textOf(note.challanNumber),
    customerName: names.customer(note.idOfCustomer),
    contactPersonName: contact ? [textOf(contact.firstName), textOf(contact.lastName)].filter(Boolean).join(" ") : "",
    productNames: noteLines(note).map((line) => names.code(line.productCodeId)),
    totalQuantity: noteLines(note).reduce((sum, line) => sum + numberOr(line.quantity), 0),
    challanDate: note.challanDate ?? null,
    createdByName: names.user(note.createdBy),
    status: textOf(note.status),
  };
}

const newestFirst = (a: StoredRecord, b: StoredRecord) => numberOr(b.challanDate) - numberOr(a.challanDate);

/** Units of each product code the order still awaits: ordered, less delivered, less notes already linked or awaiting their link. */
function openQuantityByCode(ctx: ServiceContext, order: StoredRecord): Map<string, number> {
  const delivered = deliveredOfLines(ctx, order.firmId, order);
  const open = new Map<string, number>();
  for (const line of listOf(order.products)) {
    const code = textOf(line.idOfProductCode);
    open.set(code, (open.get(code) ?? 0) + numberOr(line.quantity) - (delivered.get(textOf(line._id)) ?? 0));
  }
  const counted = ctx.store.list(
    deliveryNoteKind,
    order.firmId,
    (note) => isLive(note) && note.linkedOrderId === order._id && ["linkPending", "linked"].includes(textOf(note.status)),
  );
  for (const note of counted)
    for (const line of noteLines(note)) open.set(textOf(line.productCodeId), (open.get(textOf(line.productCodeId)) ?? 0) - numberOr(line.quantity));
  return open;
}

/** Every code of the note is on the order with enough units still open. */
function fitsFully(note: StoredRecord, open: ReadonlyMap<string, number>): boolean {
  const wanted = new Map<string, number>();
  for (const line of noteLines(note)) wanted.set(textOf(line.productCodeId), (wanted.get(textOf(line.productCodeId)) ?? 0) + numberOr(line.quantity));
  return wanted.size > 0 && [...wanted].every(([code, quantity]) => open.has(code) && quantity <= open.get(code)!);
}

/** The delivery-note reads an order's pages need: the list by status and linked order, and the notes an order may take. */
export function deliveryNoteReadRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: deliveryNoteListRequest,
      access: noteReaders,
      handle: ({ body, session }) => {
        const request = parseBody(deliveryNoteListRequest.body, body);
        const statuses = request.statuses && request.statuses.length > 0 ? new Set<string>(request.statuses) : undefined;
        const notes = ctx.store
          .list(
            deliveryNoteKind,
            session.firmId,
            (note) =>
              isLive(note) &&
              (!statuses || statuses.has(textOf(note.status))) &&
              (!request.linkedOrderId || note.linkedOrderId === request.linkedOrderId),
          )
          .sort(newestFirst);
        const names = nameReader(ctx, session.firmId);
        const start = (request.page - 1) * request.limit;
        return ok({ docs: notes.slice(start, start + request.limit).map((note) => noteRow(names, note)), total: notes.length });
      },
    }),
    signedInRoute({
      request: deliveryNoteListAttachableRequest,
      access: noteAttachers,
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, "orderId");
        const open = openQuantityByCode(ctx, order);
        const notes = ctx.store
          .list(
            deliveryNoteKind,
            session.firmId,
            (note) =>
              isLive(note) &&
              note.status === "approved" &&
              note.idOfCustomer === order.idOfCustomer &&
              note.idOfContactPerson === order.idOfContactPerson &&
              fitsFully(note, open),
          )
          .sort(newestFirst);
        const names = nameReader(ctx, session.firmId);
        return ok({ docs: notes.map((note) => noteRow(names, note)) });
      },
    }),
  ];
}
