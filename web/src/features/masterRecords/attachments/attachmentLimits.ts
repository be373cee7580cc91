import { MAX_UPLOAD_BYTES, OVERSIZED_FILES_TEXT, partitionBySize } from "@/shared/pageUtils";
import type { Attachment } from "./attachmentRequests";

const BYTES_PER_MB = 1024 * 1024;

export const megabytes = (bytes: number) => bytes / BYTES_PER_MB;

export const attachedBytes = (attachments: readonly Attachment[]) =>
  attachments.reduce((sum, file) => sum + (typeof file.size === "number" && file.size > 0 ? file.size : 0), 0);

export type UploadPlan =
  | { send: File[]; skippedText?: string; refusal?: undefined }
  | { send: []; skippedText?: string; refusal: string };

/**
 * What to do with chosen files: files over 50 MB are skipped (and named), and with an
 * overall limit nothing is sent when the record would exceed it.
 */
export function planUpload(files: readonly File[], attached: readonly Attachment[], overallLimitMB?: number): UploadPlan {
  const { accepted, skipped } = partitionBySize([...files], MAX_UPLOAD_BYTES);
  const skippedText = skipped.length > 0 ? OVERSIZED_FILES_TEXT + skipped.map((file) => file.name).join(", ") : undefined;
  if (overallLimitMB !== undefined && accepted.length > 0) {
    const used = attachedBytes(attached);
    const adding = accepted.reduce((sum, file) => sum + file.size, 0);
    if (used + adding > overallLimitMB * BYTES_PER_MB) {
      return {
        send: [],
        skippedText,
        refusal: `Cannot upload: ${megabytes(used).toFixed(1)} MB already attached, adding ${megabytes(adding).toFixed(1)} MB would exceed the ${overallLimitMB} MB limit.`,
      };
    }
  }
  return { send: accepted, skippedText };
}
