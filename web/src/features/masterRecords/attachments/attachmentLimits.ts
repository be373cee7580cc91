import { formatByteSize } from "@/shared/format";
import { MAX_UPLOAD_BYTES, OVERSIZED_FILES_TEXT, partitionBySize } from "@/shared/pageUtils";
import type { Attachment } from "./attachmentRequests";

const BYTES_PER_MB = 1024 * 1024;

export const megabytes = (bytes: number) => bytes / BYTES_PER_MB;

/** A file's size in MB with two decimals, or "—" without a size. */
export const megabytesText = (size: number | undefined) => formatByteSize(size, { MB: 2 });

/** A file's size in KB with one decimal below 1 MB, else in MB with two; "—" without a size. */
export function kilobytesOrMegabytesText(size: number | undefined): string {
  return formatByteSize(size, { KB: 1, MB: 2 });
}

export const attachedBytes = (attachments: readonly Pick<Attachment, "size">[]) =>
  attachments.reduce((sum, file) => sum + (typeof file.size === "number" && file.size > 0 ? file.size : 0), 0);

/** The refusal when chosen files would pass the overall limit; the sizes come as "<x.x> MB". */
export type LimitRefusalText = (attached: string, adding: string, limitMB: number) => string;

const attachedFirstRefusal: LimitRefusalText = (attached, adding, limitMB) =>
  `Cannot upload: ${attached} already attached, adding ${adding} would exceed the ${limitMB} MB limit.`;

export type UploadPlan = { send: File[]; skippedText?: string; refusal?: undefined } | { send: []; skippedText?: string; refusal: string };

/**
 * What to do with chosen files: files over 50 MB are skipped (and named), and with an
 * overall limit nothing is sent when the record would exceed it.
 */
export function planUpload(
  files: readonly File[],
  attached: readonly Pick<Attachment, "size">[],
  overallLimitMB?: number,
  refusalText: LimitRefusalText = attachedFirstRefusal,
): UploadPlan {
  const { accepted, skipped } = partitionBySize([...files], MAX_UPLOAD_BYTES);
  const skippedText = skipped.length > 0 ? OVERSIZED_FILES_TEXT + skipped.map((file) => file.name).join(", ") : undefined;
  if (overallLimitMB !== undefined && accepted.length > 0) {
    const used = attachedBytes(attached);
    const adding = accepted.reduce((sum, file) => sum + file.size, 0);
    if (used + adding > overallLimitMB * BYTES_PER_MB) {
      return {
        send: [],
        skippedText,
        refusal: refusalText(formatByteSize(used, { MB: 1 }), formatByteSize(adding, { MB: 1 }), overallLimitMB),
      };
    }
  }
  return { send: accepted, skippedText };
}
