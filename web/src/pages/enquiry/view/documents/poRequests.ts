import { apiClient, callService, sendServiceForm } from "@/core/service";
import { storedFilesOf, type StoredFile } from "../../shared/documents/documentFiles";

/** The stored documents of the enquiry's purchase order; none when they cannot be listed. */
export async function listPoDocuments(enquiryId: string): Promise<StoredFile[]> {
  const result = await callService<{ docs?: unknown }>(apiClient.post("/api/v1/records/enquiry/po-docs/info", { enquiryId }));
  return result.ok ? storedFilesOf(result.data?.docs) : [];
}

export type PoSubmission = {
  enquiryId: string;
  poNumber: string;
  /** The PO day's local midnight, in milliseconds. */
  poDate: number;
  keepDocumentIds: readonly string[];
  files: readonly File[];
};

/** Attaches or edits the purchase order: its number, day, the stored documents kept and the new ones. */
export const submitPurchaseOrder = (submission: PoSubmission, onPercent: (percent: number) => void) =>
  sendServiceForm("/api/v1/records/enquiry/attach-po", {
    fields: {
      enquiryId: submission.enquiryId,
      poNumber: submission.poNumber.trim(),
      poDate: String(submission.poDate),
      keepDocumentIds: JSON.stringify(submission.keepDocumentIds),
    },
    files: submission.files,
    onPercent,
    refusalText: "Failed to save PO.",
    transportText: "Something went wrong.",
  });
