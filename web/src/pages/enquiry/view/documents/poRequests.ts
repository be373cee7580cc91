import { enquiryAttachPoRequest, enquiryPoDocumentsRequest } from "@vornhal/model/requests";
import { sendRequest, sendRequestForm } from "@/core/service";
import type { StoredFile } from "../../shared/documents/documentFiles";

/** The stored documents of the enquiry's purchase order; none when they cannot be listed. */
export async function listPoDocuments(enquiryId: string): Promise<StoredFile[]> {
  const result = await sendRequest(enquiryPoDocumentsRequest, { enquiryId });
  return result.ok ? result.data.docs : [];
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
  sendRequestForm(
    enquiryAttachPoRequest,
    {
      enquiryId: submission.enquiryId,
      poNumber: submission.poNumber.trim(),
      poDate: String(submission.poDate),
      keepDocumentIds: JSON.stringify(submission.keepDocumentIds),
    },
    { files: submission.files, onPercent, fallback: "Failed to save PO.", transportFallback: "Something went wrong." },
  );
