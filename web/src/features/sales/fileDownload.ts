import type { FileRequest, RequestBody } from "@vornhal/model/requests";
import { percentOf } from "@/core/loader";
import { apiClient, fetchFile, ServiceError } from "@/core/service";

/**
 * A stored file's bytes as a blob, the share received reported as it comes; rejects on any failure.
 * An address not yet declared as a request is still taken, as its caller names it.
 */
export async function downloadFile<R extends FileRequest>(
  request: R | string,
  body: RequestBody<R> & Record<string, unknown>,
  onPercent: (percent: number) => void,
) {
  if (typeof request !== "string") {
    const result = await fetchFile(request, { ...body, download: false }, { onPercent });
    if (!result.ok) throw new ServiceError(result);
    return { blob: result.file, contentType: result.file.type };
  }
  const response = await apiClient.post(
    request,
    { ...body, download: false },
    {
      responseType: "blob",
      onDownloadProgress: (event) => onPercent(percentOf(event.loaded, event.total)),
    },
  );
  return { blob: response.data as Blob, contentType: String(response.headers?.["content-type"] ?? "") };
}
