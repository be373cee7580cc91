import { act, fireEvent, render, screen } from "@testing-library/react";
import { versionedApiClient } from "@/core/service/apiClient";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import type { UploadOptions, UploadResult } from "@/core/service/uploadWithProgress";
import RestorePage from "./RestorePage";
import { readRestoreToken } from "./readRestoreToken";
import { formatFileSize as formatSize } from "@/shared/format";

const upload = vi.hoisted(() => ({
  run: undefined as undefined | ((options: UploadOptions) => Promise<UploadResult>),
}));
vi.mock("@/core/service/uploadWithProgress", () => ({
  uploadWithProgress: (options: UploadOptions) => upload.run!(options),
}));

const expired = "This link has expired or has already been used. Ask your admin to send a new one.";
const firmReply: ScriptedReply = { status: 200, data: { success: true, data: { firmName: "Demo Traders", firmUsername: "demo" } } };

let verifyReply: ScriptedReply;
let scripted: ReturnType<typeof scriptedAdapter>;
beforeEach(() => {
  verifyReply = firmReply;
  scripted = scriptedAdapter(() => verifyReply);
  versionedApiClient.defaults.adapter = scripted.adapter;
});

const reply = (status: number, body: unknown): UploadResult => ({
  status,
  ok: status >= 200 && status <= 299,
  bodyText: body === null ? "<html>Bad gateway</html>" : JSON.stringify(body),
  bodyJson: body,
});

async function chooseArchiveAndUpload(size = 2048) {
  await screen.findByText("Demo Traders");
  const archive = new File([new Uint8Array(size)], "firm.tar.gz", { type: "application/gzip" });
  fireEvent.change(screen.getByLabelText("Backup archive"), { target: { files: [archive] } });
  fireEvent.click(screen.getByRole("button", { name: "Upload and restore" }));
}

describe("RestorePage token check", () => {
  it("explains a link without a token, without asking the service", () => {
    render(<RestorePage pathname="/restore" />);
    expect(screen.getByRole("alert")).toHaveTextContent("This page needs a restore token in the URL.");
    expect(scripted.requests).toHaveLength(0);
  });

  it.each([
    ["CONSUMED (refused in a 200 reply)", { status: 200, data: { success: false, code: "CONSUMED", message: "x" } }, expired],
    ["FIRM_GONE (error status)", { status: 404, data: { success: false, code: "FIRM_GONE" } }, "This firm no longer exists."],
    ["an unknown code", { status: 400, data: { success: false, code: "WHO_KNOWS" } }, "This link is not valid."],
  ])("shows the text for %s and no upload controls", async (_name, answer, text) => {
    verifyReply = answer as ScriptedReply;
    render(<RestorePage pathname="/restore/tok%2Fen" />);
    expect(await screen.findByRole("alert")).toHaveTextContent(text);
    expect(screen.queryByLabelText("Backup archive")).toBeNull();
    expect(JSON.parse(scripted.requests[0]!.data as string)).toEqual({ token: "tok/en" });
  });
});

describe("RestorePage upload", () => {
  it.each([
    ["a 502 without a JSON body", reply(502, null), "Upload failed (502)"],
    ["409 RESTORE_IN_PROGRESS", reply(409, { success: false, code: "RESTORE_IN_PROGRESS" }), "A restore is already running for this firm."],
    ["a 200 whose body says success false", reply(200, { success: false, message: "Archive rejected" }), "Archive rejected"],
  ])("reports %s as a failure", async (_name, result, text) => {
    upload.run = async () => result;
    render(<RestorePage pathname="/restore/abc" />);
    await chooseArchiveAndUpload();
    expect(await screen.findByRole("alert")).toHaveTextContent(text);
    expect(screen.queryByText(/Restore complete/)).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Try a different file" }));
    expect(screen.getByTestId("restore-file")).toHaveTextContent("firm.tar.gz · 2.0 KB");
    expect(screen.getByRole("button", { name: "Upload and restore" })).toBeEnabled();
  });

  it("sends the archive with the token, shows progress, then restoring, then success", async () => {
    let finish!: (result: UploadResult) => void;
    let seen: UploadOptions | undefined;
    upload.run = (options) => {
      seen = options;
      return new Promise((resolve) => (finish = resolve));
    };
    render(<RestorePage pathname="/restore/a%20b" />);
    await chooseArchiveAndUpload(4096);
    expect(seen).toMatchObject({ url: "/api/firm-backup/restore?token=a%20b", fieldName: "archive" });
    expect(screen.getByTestId("restore-progress-label")).toHaveTextContent("Uploading… 0 B / 4.0 KB");
    expect(screen.getByLabelText("Backup archive")).toBeDisabled();
    act(() => seen!.onProgress!(1024, 4096));
    expect(screen.getByTestId("restore-progress-label")).toHaveTextContent("Uploading… 1.0 KB / 4.0 KB");
    act(() => seen!.onProgress!(4096, 4096));
    expect(screen.getByRole("button", { name: "Restoring…" })).toBeDisabled();
    await act(async () => finish(reply(200, { success: true })));
    expect(screen.getByText("Restore complete. You can now sign in with your account credentials.")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Go to sign-in" })).toHaveAttribute("href", "/");
  });
});

describe("restore helpers", () => {
  it.each([
    [1023, "1023 B"],
    [1536, "1.5 KB"],
    [20 * 1024 ** 2, "20.0 MB"],
    [2 * 1024 ** 3, "2.00 GB"],
  ])("formats %d bytes as %s", (bytes, text) => {
    expect(formatSize(bytes)).toBe(text);
  });

  it.each([
    ["/restore/abc", "abc"],
    ["/restore/a%2Fb", "a/b"],
    ["/restore", undefined],
    ["/restore/", undefined],
    ["/restore/a/b", undefined],
    ["/restore/%E0%A4%A", undefined],
  ])("reads the token of %s", (path, token) => {
    expect(readRestoreToken(path)).toBe(token);
  });
});
