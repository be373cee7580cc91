import type { EnquiryRead } from "@vornhal/model";
import axios from "axios";
import { apiClient, readServiceBody, type ServiceResult } from "@/core/service";
import { storedFilesOf, type StoredFile } from "./documents/documentFiles";

const ENQUIRY = "/api/v1/records/enquiry";

/** The enquiry in its view shape: the first item of the reply's list. */
export async function readEnquiryView(id: string): Promise<EnquiryRead> {
  const response = await apiClient.post(`${ENQUIRY}/view`, { type: "id", value: id, neededFields: "" });
  const body = response.data as { success?: boolean; data?: unknown } | undefined;
  const record = Array.isArray(body?.data) ? body.data[0] : body?.data;
  if (!body?.success || !record || typeof record !== "object") throw new Error("The enquiry was not found");
  return record as EnquiryRead;
}

/** A document of the customer's purchase order as the service lists it. */
export type PoDocument = StoredFile;

/**
 * The purchase order's documents. A reply that refuses or fails counts as no documents;
 * only a request that got no reply at all rejects.
 */
export async function listPoDocuments(enquiryId: string): Promise<PoDocument[]> {
  let body: unknown;
  try {
    body = (await apiClient.post(`${ENQUIRY}/po-docs/info`, { enquiryId })).data;
  } catch (error) {
    if (!axios.isAxiosError(error) || !error.response) throw error;
    return [];
  }
  const result: ServiceResult<{ docs?: unknown } | undefined> = readServiceBody(body);
  const docs = result.ok ? result.data?.docs : undefined;
  return storedFilesOf(docs);
}
