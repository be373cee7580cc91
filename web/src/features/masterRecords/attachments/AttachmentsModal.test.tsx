import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { attachmentRequests } from "@vornhal/model/requests";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import type { UploadOptions } from "@/core/service/uploadWithProgress";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { AttachmentsModal } from "./AttachmentsModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
/** Uploads travel with progress, beside the JSON requests. */
const uploads = vi.hoisted(() => [] as UploadOptions[]);
vi.mock("@/core/service/uploadWithProgress", () => ({
  uploadWithProgress: async (options: UploadOptions) => {
    uploads.push(options);
    return { status: 200, ok: true, bodyText: "", bodyJson: { success: true, message: "Files uploaded successfully", data: { attachments: [] } } };
  },
}));

const MB = 1024 * 1024;
const MAKE = "65a1c0de0000000000000007";
const OLD = {
  _id: "f1",
  filename: "catalogue.pdf",
  mimeType: "application/pdf",
  size: 9.5 * MB,
  createdAt: "2025-03-05T10:00:00Z",
  uploadedByName: "Asha",
};

function fileOfSize(name: string, bytes: number): File {
  const file = new File(["x"], name, { type: "application/pdf" });
  Object.defineProperty(file, "size", { value: bytes });
  return file;
}

function service(attached = [OLD]) {
  const scripted = scriptedAdapter(() => {
    const url = scripted.requests.at(-1)?.url ?? "";
    if (url.endsWith("/info")) return { status: 200, data: { success: true, data: { attachments: attached } } };
    if (url.endsWith("/download")) return { status: 200, data: new Blob(["%PDF"], { type: "application/pdf" }) };
    return { status: 200, data: { success: true, message: "ok", data: null } };
  });
  apiClient.defaults.adapter = scripted.adapter;
  const requests = attachmentRequests("make");
  const calls = (action: "info" | "download" | "remove") => scripted.requests.filter((config) => config.url === requests[action].path);
  const added = () => uploads.filter((upload) => upload.url === requests.add.path);
  uploads.length = 0;
  return { calls, added };
}

const choose = (...files: File[]) => fireEvent.change(screen.getByLabelText("Add Files"), { target: { files } });

beforeEach(() => vi.mocked(showToast).mockClear());

describe("AttachmentsModal", () => {
  it("lists the record's files with size, day and uploader", async () => {
    service();
    render(<AttachmentsModal entityType="make" entityId={MAKE} onClose={() => {}} overallLimitMB={10} />);
    const row = (await screen.findByText("catalogue.pdf")).closest("tr")!;
    expect(within(row).getByText("9.50 MB")).toBeInTheDocument();
    expect(within(row).getByText("05 Mar 2025")).toBeInTheDocument();
    expect(within(row).getByText("Asha")).toBeInTheDocument();
    // 9.5 of 10 MB is past 80 %, so the badge turns red.
    expect(screen.getByTestId("attachments-usage")).toHaveTextContent("9.5 MB / 10 MB");
    expect(screen.getByTestId("attachments-usage")).toHaveAttribute("data-tone", "danger");
    expect(screen.getByText("Up to 50 MB per file · 10 MB total limit")).toBeInTheDocument();
  });

  it("skips a file over 50 MB by name and uploads the small one beside it", async () => {
    const { added } = service([]);
    render(<AttachmentsModal entityType="make" entityId={MAKE} onClose={() => {}} />);
    await screen.findByText("No documents attached. Click 'Add Files' to upload.");
    choose(fileOfSize("site-video.mp4", 60 * MB), fileOfSize("datasheet.pdf", 1 * MB));
    expect(showToast).toHaveBeenCalledWith("Max size per file is 50 MB. Skipped: site-video.mp4", { variant: "warning" });
    await waitFor(() => expect(added()).toHaveLength(1));
    const form = added()[0]!.form!;
    expect(form.get("id")).toBe(MAKE);
    expect((form.getAll("files") as File[]).map((file) => file.name)).toEqual(["datasheet.pdf"]);
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Files uploaded successfully", { variant: "success" }));
  });

  it("refuses files that would pass the overall limit and sends nothing", async () => {
    const { added } = service();
    render(<AttachmentsModal entityType="make" entityId={MAKE} onClose={() => {}} overallLimitMB={10} />);
    await screen.findByText("catalogue.pdf");
    choose(fileOfSize("extra.pdf", 1 * MB));
    expect(showToast).toHaveBeenCalledWith("Cannot upload: 9.5 MB already attached, adding 1.0 MB would exceed the 10 MB limit.", {
      variant: "danger",
    });
    expect(added()).toHaveLength(0);
  });

  it("views a file in the file viewer and removes one after its small confirmation", async () => {
    const { calls } = service();
    const open = vi.fn();
    fileViewer.setState({ open });
    render(<AttachmentsModal entityType="make" entityId={MAKE} onClose={() => {}} />);
    fireEvent.click(await screen.findByRole("button", { name: "View catalogue.pdf" }));
    await waitFor(() => expect(open).toHaveBeenCalledTimes(1));
    expect(open.mock.calls[0]![0]).toMatchObject({ type: "blob", mimeType: "application/pdf", filename: "catalogue.pdf" });
    expect(JSON.parse(String(calls("download")[0]!.data))).toEqual({ id: MAKE, fileId: "f1", download: false });

    fireEvent.click(screen.getByRole("button", { name: "Remove catalogue.pdf" }));
    const confirm = screen.getByRole("alertdialog", { name: "Remove this file?" });
    fireEvent.click(within(confirm).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(screen.queryByText("catalogue.pdf")).toBeNull());
    expect(JSON.parse(String(calls("remove")[0]!.data))).toEqual({ id: MAKE, fileId: "f1" });
    expect(showToast).toHaveBeenCalledWith("Attachment removed", { variant: "success" });
  });

  it("offers neither remove nor upload when read-only", async () => {
    service();
    render(<AttachmentsModal entityType="make" entityId={MAKE} onClose={() => {}} readOnly />);
    await screen.findByText("catalogue.pdf");
    expect(screen.queryByRole("button", { name: "Remove catalogue.pdf" })).toBeNull();
    expect(screen.queryByTestId("attachments-drop-zone")).toBeNull();
  });
});
