import { apiBase } from "./apiBase";

/** One file in a field of its own, or a whole form of fields and files. */
type UploadBody =
  | {
      file: File;
      /** Form field that carries the file; "archive" by default. */
      fieldName?: string;
      form?: undefined;
    }
  | { form: FormData; file?: undefined; fieldName?: undefined };

export type UploadOptions = UploadBody & {
  url: string;
  headers?: Record<string, string>;
  onProgress?: (sent: number, total: number) => void;
  signal?: AbortSignal;
};

export type UploadResult = {
  status: number;
  ok: boolean;
  bodyText: string;
  bodyJson: unknown;
};

export const UPLOAD_NETWORK_ERROR = "Network error during upload";
export const UPLOAD_ABORTED = "Upload aborted";

/** Absolute addresses stay as they are; paths are joined to the service base. */
export function resolveUploadUrl(url: string): string {
  if (/^https?:\/\//i.test(url)) return url;
  const base = apiBase.api.replace(/\/+$/, "");
  return base + (url.startsWith("/") ? "" : "/") + url;
}

function parseJson(text: string): unknown {
  if (!text) return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

function formOf(options: UploadOptions): FormData {
  if (options.form) return options.form;
  const form = new FormData();
  form.append(options.fieldName ?? "archive", options.file, options.file.name);
  return form;
}

/**
 * Posts one file, or a whole form, as multipart form data with upload progress. Adds
 * no session header of its own: callers pass the header they authenticate by.
 */
export function uploadWithProgress(options: UploadOptions): Promise<UploadResult> {
  const { headers = {}, onProgress, signal } = options;
  return new Promise((resolve, reject) => {
    if (signal?.aborted) {
      reject(new Error(UPLOAD_ABORTED));
      return;
    }
    const request = new XMLHttpRequest();
    request.open("POST", resolveUploadUrl(options.url));
    request.withCredentials = true;
    for (const [name, value] of Object.entries(headers)) {
      try {
        request.setRequestHeader(name, value);
      } catch {
        // a header the browser refuses is left out
      }
    }
    request.upload.onprogress = (event) => {
      if (event.lengthComputable) onProgress?.(event.loaded, event.total);
    };
    const onAbortSignal = () => request.abort();
    const settle = () => signal?.removeEventListener("abort", onAbortSignal);
    request.onload = () => {
      settle();
      const bodyText = typeof request.responseText === "string" ? request.responseText : "";
      resolve({
        status: request.status,
        ok: request.status >= 200 && request.status <= 299,
        bodyText,
        bodyJson: parseJson(bodyText),
      });
    };
    request.onerror = () => {
      settle();
      reject(new Error(UPLOAD_NETWORK_ERROR));
    };
    request.onabort = () => {
      settle();
      reject(new Error(UPLOAD_ABORTED));
    };
    signal?.addEventListener("abort", onAbortSignal);
    request.send(formOf(options));
  });
}
