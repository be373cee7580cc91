import { sumGross, sumInclTax, sumNet, type AmountLine } from "@vornhal/model/records/enquiryAmounts";
import type { RecordViewFilters } from "@vornhal/model/records/readRequest";
import { grantsAny } from "../../auth/permissions.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { permissionsOf } from "../../users/user-records.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { inFirmDays } from "../../util/firm-day.ts";
import { lastOfferDate } from "./enquiry-view-shape.ts";

type Fields = Record<string, unknown>;
type Test = (enquiry: StoredRecord) => boolean;

const objectOf = (value: unknown): Fields => (value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Fields) : {});
const listOf = (value: unknown): Fields[] => (Array.isArray(value) ? value.map(objectOf) : []);
const numberOr = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const linesOf = (enquiry: StoredRecord) => listOf(enquiry.products) as Array<AmountLine & Fields>;

/** The offer number: the stored one, else the base of the quotation number. */
export const offerNoOf = (enquiry: StoredRecord) => numberOr(enquiry.offerNo) ?? numberOr(objectOf(enquiry.quotationNo).base);

export const orderDateOf = (enquiry: StoredRecord) => numberOr(objectOf(enquiry.po).poDate);

/** The amount the amount bounds compare: the lines' gross, after discount and/or with tax as asked. */
export function comparedAmount(enquiry: StoredRecord, withDiscount: boolean, withTax: boolean): number {
  const lines = linesOf(enquiry);
  if (!withTax) return withDiscount ? sumNet(lines) : sumGross(lines);
  return sumInclTax(withDiscount ? lines : lines.map((line) => ({ ...line, discountInPercentage: 0 })));
}

/** A range of the firm's days, each bound the text of the UTC midnight of the day it names. */
const inDays = (time: number | undefined, start: string | undefined, end: string | undefined) =>
  inFirmDays(time, start === undefined ? undefined : Number(start), end === undefined ? undefined : Number(end));

const hasAll = (have: ReadonlySet<unknown>, wanted: readonly string[]) => wanted.every((id) => have.has(id));

/** The tests of one filter, each present only when its key is set. */
function filterTests(store: RecordStore, firmId: string, filters: RecordViewFilters, mayFilterCommissions: boolean): Test[] {
  const tests: Test[] = [];
  const add = (when: unknown, test: Test) => when !== undefined && when !== "" && tests.push(test);
  add(filters.customerId, (e) => e.idOfCustomer === filters.customerId);
  add(filters.contactPersonId, (e) => e.idOfContactPerson === filters.contactPersonId);
  add(filters.status, (e) => e.currentStatus === filters.status);
  add(filters.userId, (e) => e.createdBy === filters.userId);
  add(filters.productCodeId, (e) => linesOf(e).some((line) => line.idOfProductCode === filters.productCodeId));
  if (filters.productHeadId) {
    const codes = new Set(store.list("ProductCode", firmId, (code) => code.head === filters.productHeadId).map((code) => code._id));
    tests.push((e) => linesOf(e).some((line) => codes.has(String(line.idOfProductCode))));
  }
  if (filters.enquiryNoRegex) {
    // The text is data from a shared link, never a pattern: it matches itself literally.
    const pattern = new RegExp(escapeRegex(filters.enquiryNoRegex), "i");
    tests.push((e) => pattern.test(typeof e.enquiryNo === "string" ? e.enquiryNo : ""));
  }
  if (filters.folderIds?.length) {
    const folders = new Set(filters.folderIds);
    tests.push((e) => folders.has(String(e.idOfEnquiryFolder)));
  }
  if (filters.makeIds?.length) {
    const wanted = filters.makeIds;
    tests.push((e) => hasAll(new Set(linesOf(e).flatMap((line) => (Array.isArray(line.make) ? line.make : []))), wanted));
  }
  if (mayFilterCommissions && filters.commissionPersonIds?.length) {
    const wanted = filters.commissionPersonIds;
    tests.push((e) => hasAll(new Set(listOf(e.commisionList).map((entry) => entry.idOfCP)), wanted));
  }
  if (filters.startOfferNo !== undefined || filters.endOfferNo !== undefined) {
    tests.push((e) => {
      const offerNo = offerNoOf(e);
      if (offerNo === undefined) return false;
      return (
        (filters.startOfferNo === undefined || offerNo >= filters.startOfferNo) && (filters.endOfferNo === undefined || offerNo <= filters.endOfferNo)
      );
    });
  }
  if (filters.minAmount !== undefined || filters.maxAmount !== undefined) {
    tests.push((e) => {
      const amount = comparedAmount(e, filters.withDiscount === true, filters.withTax === true);
      return (filters.minAmount === undefined || amount >= filters.minAmount) && (filters.maxAmount === undefined || amount <= filters.maxAmount);
    });
  }
  if (filters.queued === true) tests.push((e) => e.isQueued === true);
  tests.push((e) => inDays(numberOr(e.dateOfEnquiry), filters.startEnquiryDate, filters.endEnquiryDate));
  tests.push((e) => inDays(lastOfferDate(e), filters.startOfferDate, filters.endOfferDate));
  tests.push((e) => inDays(orderDateOf(e), filters.startOrderDate, filters.endOrderDate));
  return tests;
}

/**
 * Whether an enquiry passes the bank's filter. The associated-party criterion counts only for
 * a user who may see associated parties; for anyone else it is ignored.
 */
export function enquiryFilter(store: RecordStore, firmId: string, user: StoredRecord | undefined, filters: RecordViewFilters | undefined): Test {
  if (!filters) return () => true;
  const mayFilterCommissions = grantsAny(permissionsOf(user), ["enquiry.viewCommisionsList"]);
  const tests = filterTests(store, firmId, filters, mayFilterCommissions);
  return (enquiry) => tests.every((test) => test(enquiry));
}

/** The value an enquiry is sorted by, for the keys that are not stored fields as they stand. */
export function enquirySortValue(enquiry: StoredRecord, sortBy: string): unknown {
  switch (sortBy) {
    case "offerNo":
      return offerNoOf(enquiry);
    case "offerDate":
      return lastOfferDate(enquiry);
    case "poDate":
      return orderDateOf(enquiry);
    case "amount":
      return sumNet(linesOf(enquiry));
    default:
      return enquiry[sortBy];
  }
}
