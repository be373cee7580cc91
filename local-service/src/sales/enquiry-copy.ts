import type { ServiceContext } from "../service-context.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { enquiryViewCompanions } from "../routes/sales/enquiry-view-shape.ts";
import { enquiryKind, orderKind } from "./enquiry-store.ts";

/** The firm's enquiry or order a new enquiry is copied from: the stored document without its firm, with the names the form shows. */
export function enquiryCopySource(ctx: ServiceContext, firmId: string, ref: string | undefined, id: string): Record<string, unknown> {
  const record = ref === "order" ? requireOwnRecord(ctx, orderKind, firmId, id, "Order") : requireOwnRecord(ctx, enquiryKind, firmId, id, "Enquiry");
  const { firmId: _firmId, ...fields } = record;
  return { ...fields, ...enquiryViewCompanions(ctx.store, record, fields) };
}
