import type { EnquiryListRequest, EnquiryListRow, EventGroupsView } from "@vornhal/model/records/sourcingEnquiryList";
import { apiClient, callService } from "@/core/service";

const base = "/api/v1/procurement/event";

/** One page of placed requests for quotation. */
export const fetchEnquiryPage = (request: EnquiryListRequest) =>
  callService<{ rows?: EnquiryListRow[]; total?: number }>(apiClient.post(`${base}/list`, request), "Failed to load enquiries");

/** One event's facts and vendor groups. */
export const fetchEventGroups = (eventId: string) =>
  callService<EventGroupsView | null>(apiClient.post(`${base}/groups`, { eventId }), "Failed to load enquiry");

/** Closes the event; an empty reason is left out. */
export const closeEnquiry = (eventId: string, reason: string) =>
  callService<null>(apiClient.post(`${base}/close`, reason.trim() ? { eventId, reason: reason.trim() } : { eventId }), "Failed to close");

/** Reopens the event until the new closing date; an empty reason is left out. */
export const reopenEnquiry = (eventId: string, closingDate: number, reason: string) =>
  callService<null>(
    apiClient.post(`${base}/reopen`, reason.trim() ? { eventId, closingDate, reason: reason.trim() } : { eventId, closingDate }),
    "Failed to reopen",
  );
