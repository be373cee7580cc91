import { purchaseOrderChargeRead } from "@vornhal/model/records/purchaseOrderRecords";
import { z } from "zod";
import { parseBody } from "../http/validate.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { purchaseOrderKind } from "../routes/procurement/purchase-order-store.ts";
import type { ServiceContext } from "../service-context.ts";

const chargesRequest = z.object({ purchaseOrderId: z.string(), additionalCharges: z.array(purchaseOrderChargeRead) });

/** Gives one of the firm's purchase orders these additional charges, as the charges dialog would store them. */
export function setPurchaseOrderCharges(ctx: ServiceContext, firmId: string, body: unknown) {
  const { purchaseOrderId, additionalCharges } = parseBody(chargesRequest, body);
  const order = requireOwnRecord(ctx, purchaseOrderKind, firmId, purchaseOrderId, "Purchase order");
  ctx.store.update(purchaseOrderKind, order._id, { additionalCharges });
  return { purchaseOrderId: order._id, additionalCharges };
}
