import { enquiryDraftDeleteRequest, enquiryDraftViewRequest, type EnquiryDraftRow } from "@vornhal/model/requests";
import { sendRequest, type ServiceFailure } from "@/core/service";

/** An enquiry draft as the drafts list reads it, with the names of what it points at. */
export type DraftRow = EnquiryDraftRow;

export type DraftPage = { rows: DraftRow[]; totalCount: number };

/** Drafts `start` to `end` − 1 and how many there are in all. */
export async function fetchDraftPage(start: number, end: number): Promise<ServiceFailure | { ok: true; data: DraftPage }> {
  const result = await sendRequest(enquiryDraftViewRequest, { type: "index", index: { start, end } });
  if (!result.ok) return result;
  const rows = Array.isArray(result.data) ? result.data : [];
  return { ok: true, data: { rows, totalCount: result.extras.totalCount ?? rows.length } };
}

export const deleteDraft = (id: string) => sendRequest(enquiryDraftDeleteRequest, { _id: id });
