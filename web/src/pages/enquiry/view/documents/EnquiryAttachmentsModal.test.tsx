import {
  enquiryAttachmentAddRequest,
  enquiryAttachmentDownloadRequest,
  enquiryAttachmentTransferRequest,
  enquiryAttachmentsInfoRequest,
  enquiryLineDocumentsRequest,
} from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { serveUploadsByPath } from "@/core/service/serveUploadsByPath.testing";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { EnquiryAttachmentsModal } from "./EnquiryAttachmentsModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const MB = 1024 * 1024;
const ATTACHED = {
  _id: "a1",
  filename: "offer-terms.pdf",
  mimeType: "application/pdf",
  size: 19.5 * MB,
  createdAt: "2025-03-05T10:00:00Z",
  uploadedByName: "Asha",
};
const DATASHEET = { _id: "s1", filename: "datasheet.pdf", mimeType: "application/pdf", size: 0.2 * MB };
const ok = (data: unknown = null) => ({ status: 200, data: { success: true, message: "ok", data } });

function fileOfSize(name: string, bytes: number): File {
  const file = new File(["x"], name, { type: "application/pdf" });
  Object.defineProperty(file, "size", { value: bytes });
  return file;
}

function service(attached: object[]) {
  const requests = serveByPath({
    [enquiryAttachmentsInfoRequest.path]: ok({ attachments: attached }),
    [enquiryLineDocumentsRequest.path]: ok({
      productCodes: [{ id: "c1", name: "PC-100", attachments: [{ ...ATTACHED }, DATASHEET] }],
      productHeads: [{ id: "h1", name: "Pumps", attachments: [] }],
      makes: [],
    }),
    [enquiryAttachmentTransferRequest.path]: ok(),
    [enquiryAttachmentDownloadRequest.path]: { status: 200, data: new Blob(["%PDF"], { type: "application/pdf" }) },
  });
  const uploads = serveUploadsByPath({ [enquiryAttachmentAddRequest.path]: ok({ attachments: attached }) });
  return { requests, uploads };
}

const open = () => render(<EnquiryAttachmentsModal enquiryId="e1" enquiry={{ _id: "e1" }} onRefresh={() => {}} onClose={() => {}} />);
const choose = (...files: File[]) => fireEvent.change(screen.getByLabelText("Add attachments"), { target: { files } });

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => vi.unstubAllGlobals());

describe("EnquiryAttachmentsModal", () => {
  it("refuses a file that would pass the 20 MB mail budget and sends one that fits", async () => {
    const { uploads } = service([ATTACHED]);
    open();
    await screen.findByRole("button", { name: "Remove offer-terms.pdf" });
    expect(screen.getByTestId("enquiry-attachments-usage")).toHaveTextContent("19.5 MB / 20 MB");
    expect(screen.getByTestId("enquiry-attachments-usage")).toHaveAttribute("data-tone", "danger");

    choose(fileOfSize("extra.pdf", 1 * MB));
    expect(showToast).toHaveBeenCalledWith(
      "Cannot upload: already 19.5 MB attached, adding 1.0 MB would exceed the 20 MB limit. Gmail and most providers block emails over 25 MB.",
      { variant: "danger" },
    );
    expect(uploads).toHaveLength(0);

    choose(fileOfSize("small.pdf", 0.4 * MB));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Files uploaded", { variant: "success" }));
    expect(uploads).toHaveLength(1);
    expect(uploads[0]!.form.get("id")).toBe("e1");
    expect((uploads[0]!.form.getAll("files") as File[]).map((file) => file.name)).toEqual(["small.pdf"]);
  });

  it("skips a dropped file over 50 MB by name and uploads the one beside it", async () => {
    const { uploads } = service([]);
    open();
    await screen.findByText("No attachments on this enquiry yet.");
    const zone = screen.getByText("Drag & drop or browse").parentElement!;
    fireEvent.drop(zone, { dataTransfer: { files: [fileOfSize("big.pdf", 60 * MB), fileOfSize("drawing.pdf", 1 * MB)] } });
    expect(showToast).toHaveBeenCalledWith("Max size per file is 50 MB. Skipped: big.pdf", { variant: "warning" });
    await waitFor(() => expect(uploads).toHaveLength(1));
    expect((uploads[0]!.form.getAll("files") as File[]).map((file) => file.name)).toEqual(["drawing.pdf"]);
  });

  it("marks a datasheets file already attached and transfers another one", async () => {
    const { requests } = service([{ ...ATTACHED, size: 1 * MB }]);
    const openViewer = vi.fn();
    fileViewer.setState({ open: openViewer });
    open();
    const group = (await screen.findByText("PC-100")).parentElement!;
    const attachedRow = within(group).getByText("offer-terms.pdf").closest("li")!;
    expect(within(attachedRow).getByText("Attached")).toBeInTheDocument();
    expect(within(attachedRow).queryByRole("button", { name: /^Attach/ })).toBeNull();

    fireEvent.click(within(group).getByRole("button", { name: "View datasheet.pdf" }));
    await waitFor(() => expect(openViewer).toHaveBeenCalled());
    expect(requests.find((request) => request.url === enquiryAttachmentDownloadRequest.path)?.body).toEqual({
      id: "e1",
      fileId: "s1",
      download: false,
    });

    fireEvent.click(within(group).getByRole("button", { name: "Attach datasheet.pdf" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Attached to enquiry", { variant: "success" }));
    expect(requests.find((request) => request.url === enquiryAttachmentTransferRequest.path)?.body).toEqual({ enquiryId: "e1", fileId: "s1" });
    fireEvent.click(screen.getByRole("tab", { name: "Product Head Attachments" }));
    expect(screen.getByText("No attachments found.")).toBeInTheDocument();
  });
});
