import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { enquiryEditLogKind, enquiryKind } from "./enquiry-store.ts";

const snapshotOf = ({ firmId: _firmId, ...fields }: StoredRecord) => fields;

/**
 * Applies a change to an enquiry as a new revision: the edit log keeps the enquiry before and
 * after under its old version, and the enquiry moves on to the next version.
 */
export function reviseEnquiry(ctx: ServiceContext, enquiry: StoredRecord, change: Record<string, unknown>, userId: string): StoredRecord {
  const version = typeof enquiry.currentVersion === "number" ? enquiry.currentVersion : 1;
  const revised = ctx.store.update(enquiryKind, enquiry._id, { ...change, currentVersion: version + 1, updatedBy: userId })!;
  ctx.store.insert(enquiryEditLogKind, {
    firmId: enquiry.firmId,
    enquiryId: enquiry._id,
    version,
    oldSnapshot: snapshotOf(enquiry),
    newSnapshot: snapshotOf(revised),
    updatedBy: userId,
    updatedAt: Date.now(),
  });
  return revised;
}
