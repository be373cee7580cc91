import type { RatePrediction, RateReference } from "@vornhal/model/records/ratePrediction";
import { ratePredictionRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { orderKind } from "../../sales/enquiry-store.ts";

type Line = Record<string, unknown>;
interface OrderedLine {
  readonly order: StoredRecord;
  readonly line: Line;
}

const nothingKnown: RatePrediction = { rate: 0, basis: "none", reference: null };

const timeOf = (order: StoredRecord) => (typeof order.dateOfEnquiry === "number" ? order.dateOfEnquiry : 0);
const newestFirst = (a: OrderedLine, b: OrderedLine) => timeOf(b.order) - timeOf(a.order);
const textOrUndefined = (value: unknown) => (typeof value === "string" ? value : undefined);
const numberOrUndefined = (value: unknown) => (typeof value === "number" ? value : undefined);

function referenceOf(order: StoredRecord): RateReference {
  const po = order.po !== null && typeof order.po === "object" ? (order.po as Record<string, unknown>) : {};
  return {
    orderId: order._id,
    enquiryNo: textOrUndefined(order.enquiryNo),
    dateOfEnquiry: numberOrUndefined(order.dateOfEnquiry),
    poNumber: textOrUndefined(po.poNumber),
    poDate: numberOrUndefined(po.poDate),
    poDocumentIds: Array.isArray(po.poDocuments) ? po.poDocuments.map(String) : [],
  };
}

/** The customer's past order lines of the code, those of the asked make first when there are any. */
function pastLines(ctx: ServiceContext, firmId: string, customerId: string, codeId: string, makeId: string | undefined): OrderedLine[] {
  const orders = ctx.store.list(orderKind, firmId, (order) => isLive(order) && order.idOfCustomer === customerId);
  const lines = orders.flatMap((order) =>
    (Array.isArray(order.products) ? (order.products as Line[]) : [])
      .filter((line) => line.idOfProductCode === codeId && typeof line.pricePerUnit === "number")
      .map((line) => ({ order, line })),
  );
  const ofMake = makeId ? lines.filter(({ line }) => Array.isArray(line.make) && line.make.includes(makeId)) : [];
  return (ofMake.length > 0 ? ofMake : lines).sort(newestFirst);
}

/**
 * A rate for a line from the firm's past orders to that customer: the rate contract's price when
 * one covers the code, else the price of the latest order of it, else 0.
 */
export function predictRate(ctx: ServiceContext, firmId: string, customerId: string | undefined, codeId: string, makeId?: string): RatePrediction {
  if (!customerId) return nothingKnown;
  const lines = pastLines(ctx, firmId, customerId, codeId, makeId);
  const contract = lines.find(({ order }) => order.isRateContract === true);
  const chosen = contract ?? lines[0];
  if (!chosen) return nothingKnown;
  return { rate: chosen.line.pricePerUnit as number, basis: contract ? "contract" : "lastOrder", reference: referenceOf(chosen.order) };
}

export function ratePredictionRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: ratePredictionRequest,
      access: { kind: "session", permissions: ["enquiry.add", "enquiry.edit"] },
      handle: ({ body, session }) => {
        const request = parseBody(ratePredictionRequest.body, body);
        const code = requireOwnRecord(ctx, "ProductCode", session.firmId, request.productCodeId, "Product code");
        return ok(predictRate(ctx, session.firmId, request.customerId, code._id, request.makeId));
      },
    }),
  ];
}
