import type { EnquiryRead } from "@vornhal/model";
import { apiClient } from "@/core/service";

const ENQUIRY = "/api/v1/records/enquiry";

/** The enquiry in its view shape: the first item of the reply's list. */
export async function readEnquiryView(id: string): Promise<EnquiryRead> {
  const response = await apiClient.post(`${ENQUIRY}/view`, { type: "id", value: id, neededFields: "" });
  const body = response.data as { success?: boolean; data?: unknown } | undefined;
  const record = Array.isArray(body?.data) ? body.data[0] : body?.data;
  if (!body?.success || !record || typeof record !== "object") throw new Error("The enquiry was not found");
  return record as EnquiryRead;
}

