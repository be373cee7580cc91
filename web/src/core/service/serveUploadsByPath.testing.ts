import { vi } from "vitest";
import type { ScriptedReply } from "./testAdapter";

/** One multipart upload as tests read it: the path, its form and its headers. */
export type RecordedUpload = { path: string; form: FormData; headers: Record<string, string> };

/**
 * Stands in for XMLHttpRequest, which `uploadWithProgress` sends through: each upload is
 * answered by the reply of the path it ends with (404 for any other), after reporting half
 * of it sent. Undo with `vi.unstubAllGlobals()`.
 */
export function serveUploadsByPath(replies: Record<string, ScriptedReply | ((form: FormData) => ScriptedReply)>) {
  const uploads: RecordedUpload[] = [];
  class FakeUpload {
    url = "";
    withCredentials = false;
    status = 0;
    responseText = "";
    headers: Record<string, string> = {};
    upload: { onprogress: ((event: { lengthComputable: boolean; loaded: number; total: number }) => void) | null } = { onprogress: null };
    onload: (() => void) | null = null;
    onerror: (() => void) | null = null;
    onabort: (() => void) | null = null;
    open(_method: string, url: string) {
      this.url = url;
    }
    setRequestHeader(name: string, value: string) {
      this.headers[name] = value;
    }
    abort() {
      this.onabort?.();
    }
    send(form: FormData) {
      const path = Object.keys(replies).find((candidate) => this.url.endsWith(candidate)) ?? new URL(this.url).pathname;
      uploads.push({ path, form, headers: this.headers });
      setTimeout(() => {
        this.upload.onprogress?.({ lengthComputable: true, loaded: 1, total: 2 });
        const entry = replies[path];
        const reply = (typeof entry === "function" ? entry(form) : entry) ?? { status: 404, data: { success: false, message: "Not found" } };
        this.status = reply.status;
        this.responseText = JSON.stringify(reply.data ?? { success: true, data: null });
        this.onload?.();
      }, 0);
    }
  }
  vi.stubGlobal("XMLHttpRequest", FakeUpload);
  return uploads;
}
