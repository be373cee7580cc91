import type { EnquiryRead } from "@vornhal/model";
import { enquiryViewRequest } from "@vornhal/model/requests";
import { sendRequest, type ServiceFailure } from "@/core/service";

export type EnquiryReadResult = { ok: true; data: EnquiryRead } | ServiceFailure;

/** One enquiry, read by id in its whole view shape; `fallback` is shown for a refusal that says nothing. */
export async function readEnquiry(id: string, fallback?: string): Promise<EnquiryReadResult> {
  const result = await sendRequest(enquiryViewRequest, { type: "id", value: id }, { fallback });
  if (!result.ok) return result;
  // A read by id answers the enquiry itself, never a page.
  if (Array.isArray(result.data))
    return { ok: false, message: fallback ?? "The enquiry was not found", code: undefined, status: undefined, data: undefined };
  return { ok: true, data: result.data };
}
