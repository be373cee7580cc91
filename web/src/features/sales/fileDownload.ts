import { percentOf } from "@/core/loader";
import { apiClient } from "@/core/service";

/** A stored file's bytes as a blob, the share received reported as it comes; rejects on any failure. */
export async function downloadFile(path: string, body: Record<string, unknown>, onPercent: (percent: number) => void) {
  const response = await apiClient.post(path, { ...body, download: false }, {
    responseType: "blob",
    onDownloadProgress: (event) => onPercent(percentOf(event.loaded, event.total)),
  });
  return { blob: response.data as Blob, contentType: String(response.headers?.["content-type"] ?? "") };
}
