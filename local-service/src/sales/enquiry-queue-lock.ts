import { isEnquiryQueueLocked } from "@vornhal/model/records/enquiryLifecycle";
import { ApiError } from "../http/api-error.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { enquiryStateOf } from "./enquiry-store.ts";

/**
 * The queue lock: while an enquiry's quotation waits for approval, every write that changes
 * the enquiry, its quotation subject and terms or its charges is refused, whoever asks (an
 * administrator too). Each such write calls this before it changes anything.
 */
export function requireEnquiryNotQueued(enquiry: StoredRecord): void {
  if (isEnquiryQueueLocked(enquiryStateOf(enquiry))) {
    throw new ApiError(409, "ENQUIRY_QUEUED", "This enquiry is queued for approval. Unqueue it first to modify it.");
  }
}
