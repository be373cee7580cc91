import { z } from "zod";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { orderKind } from "../../sales/enquiry-store.ts";

/** The firm's live sales order named by the body field `field`: 400 when missing or malformed, 404 for another firm's or a deleted one. */
export function requireOrderOf(ctx: ServiceContext, firmId: string, body: unknown, field: "orderId" | "id"): StoredRecord {
  const request = parseBody(z.object({ [field]: z.string({ error: `${field} is required` }) }), body);
  return requireOwnRecord(ctx, orderKind, firmId, request[field], "Order");
}

/** A request naming one file of an order, as `stream`, `download` and `remove` send it. */
export const orderFileRequest = z.object({ fileId: z.string({ error: "fileId is required" }), download: z.boolean().optional() });
