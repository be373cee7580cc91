import type { FollowUpListBody } from "@vornhal/model/requests";
import type { ServiceContext } from "../../service-context.ts";
import { copyOf, type StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { enquiryKind, enquiryStateOf, quotationQueueKind } from "../../sales/enquiry-store.ts";
import { enquiryViewCompanions } from "./enquiry-view-shape.ts";

type FollowUpListRequest = FollowUpListBody;

type Fields = Record<string, unknown>;
const linesOf = (enquiry: StoredRecord): Fields[] => (Array.isArray(enquiry.products) ? (enquiry.products as Fields[]) : []);
const offerDatesOf = (enquiry: StoredRecord): number[] =>
  (Array.isArray(enquiry.offerlogs) ? (enquiry.offerlogs as Fields[]) : []).map((log) => Number(log.offerSendDate)).filter((time) => time > 0);

/** Submitted, live, with a quotation sent and no purchase order arrived: the enquiries a follow-up may go to. */
export function awaitsFollowUp(enquiry: StoredRecord): boolean {
  const state = enquiryStateOf(enquiry);
  return isLive(enquiry) && state.currentStatus === "submitted" && state.po?.hasPoArrived !== true && offerDatesOf(enquiry).length > 0;
}

function matchesFilters(ctx: ServiceContext, enquiry: StoredRecord, filters: FollowUpListRequest["filters"]): boolean {
  if (filters.idOfCustomer && enquiry.idOfCustomer !== filters.idOfCustomer) return false;
  if (filters.idOfContactPerson && enquiry.idOfContactPerson !== filters.idOfContactPerson) return false;
  const lines = linesOf(enquiry);
  if (filters.idOfProductCode && !lines.some((line) => line.idOfProductCode === filters.idOfProductCode)) return false;
  if (filters.idOfProductHead) {
    const headOf = (line: Fields) =>
      typeof line.idOfProductCode === "string" ? ctx.store.peek("ProductCode", line.idOfProductCode)?.head : undefined;
    if (!lines.some((line) => headOf(line) === filters.idOfProductHead)) return false;
  }
  return true;
}

function followUpDatesOf(ctx: ServiceContext, enquiry: StoredRecord): number[] {
  return ctx.store
    .list(quotationQueueKind, enquiry.firmId, (item) => item.enquiryId === enquiry._id && item.sendType === "followup" && item.status === "SUCCESS")
    .map((item) => Number(item.sentAt ?? 0))
    .filter((time) => time > 0)
    .sort((a, b) => b - a);
}

function revisionLabelOf(enquiry: StoredRecord): string {
  const revision = Number((enquiry.quotationNo as Fields | undefined)?.revision ?? 0);
  return revision > 0 ? `R${revision}` : "";
}

/** One page of the follow-up list, the most recently offered first. */
export function followUpPage(ctx: ServiceContext, firmId: string, request: FollowUpListRequest) {
  const newestOffers = new Map(
    ctx.store
      .select(enquiryKind, firmId, (enquiry) => awaitsFollowUp(enquiry) && matchesFilters(ctx, enquiry, request.filters))
      .map((enquiry) => [enquiry, Math.max(0, ...offerDatesOf(enquiry))] as const),
  );
  const matching = [...newestOffers.keys()].sort((a, b) => newestOffers.get(b)! - newestOffers.get(a)!);
  const page = matching.slice(request.skip, request.skip + request.limit).map(copyOf);
  const items = page.map((enquiry) => ({
    ...enquiry,
    ...enquiryViewCompanions(ctx.store, enquiry, enquiry),
    revisionLabel: revisionLabelOf(enquiry),
    followupSendDates: followUpDatesOf(ctx, enquiry),
  }));
  const nextSkip = request.skip + items.length;
  return { items, nextSkip, hasMore: nextSkip < matching.length };
}
