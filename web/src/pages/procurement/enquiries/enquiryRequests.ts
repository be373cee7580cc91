import type { EnquiryListRequest } from "@vornhal/model/records/sourcingEnquiryList";
import { eventCloseRequest, eventGroupsRequest, eventListRequest, eventReopenRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One page of placed requests for quotation. */
export const fetchEnquiryPage = (request: EnquiryListRequest) => sendRequest(eventListRequest, request, { fallback: "Failed to load enquiries" });

/** One event's facts and vendor groups. */
export const fetchEventGroups = (eventId: string) => sendRequest(eventGroupsRequest, { eventId }, { fallback: "Failed to load enquiry" });

/** Closes the event; an empty reason is left out. */
export const closeEnquiry = (eventId: string, reason: string) =>
  sendRequest(eventCloseRequest, reason.trim() ? { eventId, reason: reason.trim() } : { eventId }, { fallback: "Failed to close" });

/** Reopens the event until the new closing date; an empty reason is left out. */
export const reopenEnquiry = (eventId: string, closingDate: number, reason: string) =>
  sendRequest(eventReopenRequest, reason.trim() ? { eventId, closingDate, reason: reason.trim() } : { eventId, closingDate }, {
    fallback: "Failed to reopen",
  });
