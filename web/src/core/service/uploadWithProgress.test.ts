import { UPLOAD_ABORTED, UPLOAD_NETWORK_ERROR, uploadWithProgress } from "./uploadWithProgress";
import { apiBase } from "./apiBase";

/** Stands in for XMLHttpRequest; each test drives the outcome by hand. */
class FakeRequest {
  static last: FakeRequest | undefined;
  method = "";
  url = "";
  withCredentials = false;
  headers: Record<string, string> = {};
  body: FormData | undefined;
  status = 0;
  responseText = "";
  aborted = false;
  upload: { onprogress: ((event: { lengthComputable: boolean; loaded: number; total: number }) => void) | null } = {
    onprogress: null,
  };
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onabort: (() => void) | null = null;
  constructor() {
    FakeRequest.last = this;
  }
  open(method: string, url: string) {
    this.method = method;
    this.url = url;
  }
  setRequestHeader(name: string, value: string) {
    if (name.includes(" ")) throw new DOMException("invalid header name", "SyntaxError");
    this.headers[name] = value;
  }
  send(body: FormData) {
    this.body = body;
  }
  abort() {
    this.aborted = true;
    this.onabort?.();
  }
  reply(status: number, text: string) {
    this.status = status;
    this.responseText = text;
    this.onload?.();
  }
}

const archive = new File(["backup-bytes"], "firm.tar.gz", { type: "application/gzip" });

beforeEach(() => {
  FakeRequest.last = undefined;
  vi.stubGlobal("XMLHttpRequest", FakeRequest);
});
afterEach(() => vi.unstubAllGlobals());

function current(): FakeRequest {
  if (!FakeRequest.last) throw new Error("no request was made");
  return FakeRequest.last;
}

describe("uploadWithProgress", () => {
  it("posts a relative path to the service base and reads the JSON reply", async () => {
    const progress = vi.fn();
    const pending = uploadWithProgress({
      url: "/api/firm-backup/restore/abc",
      file: archive,
      headers: { "x-restore-token": "abc", "bad header": "skipped" },
      onProgress: progress,
    });
    const request = current();
    expect(request.method).toBe("POST");
    expect(request.url).toBe(`${apiBase.api}api/firm-backup/restore/abc`);
    expect(request.withCredentials).toBe(true);
    expect(request.headers).toEqual({ "x-restore-token": "abc" });
    expect((request.body?.get("archive") as File).name).toBe("firm.tar.gz");

    request.upload.onprogress?.({ lengthComputable: false, loaded: 5, total: 0 });
    request.upload.onprogress?.({ lengthComputable: true, loaded: 6, total: 12 });
    request.reply(200, '{"success":true}');

    await expect(pending).resolves.toEqual({ status: 200, ok: true, bodyText: '{"success":true}', bodyJson: { success: true } });
    expect(progress).toHaveBeenCalledTimes(1);
    expect(progress).toHaveBeenCalledWith(6, 12);
  });

  it("joins a path without a leading slash and honours the field name", async () => {
    const pending = uploadWithProgress({ url: "api/upload", file: archive, fieldName: "file" });
    expect(current().url).toBe(`${apiBase.api}api/upload`);
    expect(current().body?.get("file")).toBeTruthy();
    current().reply(500, "oops");
    await expect(pending).resolves.toEqual({ status: 500, ok: false, bodyText: "oops", bodyJson: null });
  });

  it("sends a whole form of fields and files as given", async () => {
    const form = new FormData();
    form.append("id", "e1");
    form.append("files", archive, archive.name);
    form.append("files", new File(["b"], "b.pdf"), "b.pdf");
    const pending = uploadWithProgress({ url: "/api/add", form, headers: { sessiontoken: "t" } });
    expect(current().body).toBe(form);
    expect(current().headers).toEqual({ sessiontoken: "t" });
    current().reply(200, "{}");
    await expect(pending).resolves.toMatchObject({ ok: true });
  });

  it("uses an absolute address written in capitals unchanged and adds no session header", async () => {
    const pending = uploadWithProgress({ url: "HTTPS://Backups.Example.com/restore", file: archive });
    expect(current().url).toBe("HTTPS://Backups.Example.com/restore");
    expect(current().headers).not.toHaveProperty("sessiontoken");
    current().reply(204, "");
    await expect(pending).resolves.toMatchObject({ status: 204, ok: true, bodyText: "", bodyJson: null });
  });

  it("rejects with the network-error text on a transport failure", async () => {
    const pending = uploadWithProgress({ url: "/x", file: archive });
    current().onerror?.();
    await expect(pending).rejects.toThrow(UPLOAD_NETWORK_ERROR);
  });

  it("rejects with the abort text when the signal fires mid-upload", async () => {
    const controller = new AbortController();
    const pending = uploadWithProgress({ url: "/x", file: archive, signal: controller.signal });
    controller.abort();
    await expect(pending).rejects.toThrow(UPLOAD_ABORTED);
    expect(current().aborted).toBe(true);
  });

  it("never sends when the signal is already aborted", async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(uploadWithProgress({ url: "/x", file: archive, signal: controller.signal })).rejects.toThrow(UPLOAD_ABORTED);
    expect(FakeRequest.last).toBeUndefined();
  });
});
