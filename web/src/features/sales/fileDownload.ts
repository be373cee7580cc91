import type { FileRequest, RequestBody } from "@vornhal/model/requests";
import { fetchFile, ServiceError } from "@/core/service";

/** A stored file's bytes as a blob, the share received reported as it comes; rejects on any failure. */
export async function downloadFile<R extends FileRequest>(
  request: R,
  body: RequestBody<R> & Record<string, unknown>,
  onPercent: (percent: number) => void,
) {
  const result = await fetchFile(request, { ...body, download: false }, { onPercent });
  if (!result.ok) throw new ServiceError(result);
  return { blob: result.file, contentType: result.file.type };
}
