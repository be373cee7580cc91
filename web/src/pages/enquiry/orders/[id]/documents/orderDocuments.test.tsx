import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { setCurrentUser } from "@/core/session";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { serveUploadsByPath } from "@/core/service/serveUploadsByPath.testing";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { AdditionalAttachmentsModal } from "./AdditionalAttachmentsModal";
import { OrderNotesModal } from "./OrderNotesModal";
import { QuotationAttachmentsModal } from "./QuotationAttachmentsModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const MB = 1024 * 1024;
const ok = (data: unknown = null, message = "") => ({ status: 200, data: { success: true, message, data } });
const ADDITIONAL = "/api/v1/orders/additional-attachments";
const NOTES = "/api/v1/orders/notes";
const DRAWING = {
  _id: "f1",
  filename: "drawing.pdf",
  mimeType: "application/pdf",
  size: 512 * 1024,
  createdAt: "2026-10-02T09:30:00Z",
  uploadedByName: "Asha",
};
const PHOTO = { _id: "f2", filename: "site.jpg", mimeType: "image/jpeg", size: 2.5 * MB, createdAt: "2026-10-02T09:30:00Z", uploadedByName: "Ravi" };

function fileOfSize(name: string, bytes: number): File {
  const file = new File(["x"], name, { type: "application/pdf" });
  Object.defineProperty(file, "size", { value: bytes });
  return file;
}

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => {
  vi.unstubAllGlobals();
  setCurrentUser(null);
});

describe("order attachments", () => {
  it("says when the quotation carried no files", async () => {
    serveByPath({ "/api/v1/orders/attachments/info": ok({ attachments: [] }) });
    render(<QuotationAttachmentsModal orderId="o1" res={() => {}} />);
    expect(await screen.findByText("No attachments were sent with this quotation.")).toBeInTheDocument();
    expect(screen.queryByRole("table")).toBeNull();
  });

  it("offers no remove and no drop zone without the rights, and reads sizes in KB below 1 MB", async () => {
    serveByPath({ [`${ADDITIONAL}/info`]: ok({ attachments: [DRAWING, PHOTO] }) });
    render(<AdditionalAttachmentsModal orderId="o1" canAdd={false} canRemove={false} res={() => {}} />);
    const table = (await screen.findByText("512.0 KB")).closest("table")!;
    expect(within(table).getByText("2.50 MB")).toBeInTheDocument();
    expect(within(table).getAllByRole("button", { name: /^View / })).toHaveLength(2);
    expect(within(table).queryByRole("button", { name: /^Remove / })).toBeNull();
    expect(screen.queryByLabelText("Add attachments")).toBeNull();
  });

  it("removes after asking, uploads all but a file over 50 MB, and opens a file in the viewer", async () => {
    const requests = serveByPath({
      [`${ADDITIONAL}/info`]: [ok({ attachments: [DRAWING, PHOTO] }), ok({ attachments: [PHOTO] })],
      [`${ADDITIONAL}/remove`]: ok(null, "Attachment removed"),
      [`${ADDITIONAL}/stream`]: { status: 200, data: new Blob(["%PDF"]) },
    });
    const uploads = serveUploadsByPath({ [`${ADDITIONAL}/add`]: ok({ attachments: [] }, "Files uploaded") });
    const openViewer = vi.fn();
    fileViewer.setState({ open: openViewer });
    render(<AdditionalAttachmentsModal orderId="o1" canAdd canRemove res={() => {}} />);

    fireEvent.click(await screen.findByRole("button", { name: "Remove drawing.pdf" }));
    const question = screen.getByRole("alertdialog", { name: "Remove this file?" });
    fireEvent.click(within(question).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(screen.queryByText("drawing.pdf")).toBeNull());
    expect(requests.find((request) => request.url.endsWith("/remove"))?.body).toEqual({ id: "o1", fileId: "f1" });
    expect(showToast).toHaveBeenCalledWith("Attachment removed", { variant: "success" });

    fireEvent.change(screen.getByLabelText("Add attachments"), { target: { files: [fileOfSize("video.mp4", 60 * MB), fileOfSize("po.pdf", MB)] } });
    await waitFor(() => expect(uploads).toHaveLength(1));
    expect(showToast).toHaveBeenCalledWith("Max size per file is 50 MB. Skipped: video.mp4", { variant: "warning" });
    expect(uploads[0]!.form.get("id")).toBe("o1");
    expect((uploads[0]!.form.getAll("files") as File[]).map((file) => file.name)).toEqual(["po.pdf"]);

    fireEvent.click(await screen.findByRole("button", { name: "View site.jpg" }));
    await waitFor(() => expect(openViewer).toHaveBeenCalled());
    expect(openViewer.mock.calls[0]![0]).toMatchObject({ type: "blob", mimeType: "image/jpeg", filename: "site.jpg" });
    expect(requests.at(-1)?.body).toEqual({ orderId: "o1", fileId: "f2", download: false });
  });
});

describe("OrderNotesModal", () => {
  const note = { carriedHtml: "<p>Deliver to <b>gate 2</b></p>", carriedAttachments: [PHOTO], html: "<p>Pack in crates</p>", attachments: [DRAWING] };

  it("shows the enquiry's note and the order's own read-only without the right to edit", async () => {
    setCurrentUser({ _id: "u2", username: "viewer", permissions: { sales: { viewSalesOrderUniversalNote: true } } });
    serveByPath({ [`${NOTES}/get`]: ok({ note }) });
    render(<OrderNotesModal orderId="o1" res={() => {}} />);

    const carried = await screen.findByRole("region", { name: "From the enquiry" });
    expect(within(carried).getByText("gate 2")).toBeInTheDocument();
    expect(within(carried).getByRole("button", { name: "View site.jpg" })).toBeInTheDocument();
    const own = screen.getByRole("region", { name: "Sales order notes" });
    expect(within(own).getByText("Read-only")).toBeInTheDocument();
    // The editor puts its content in after it mounts.
    expect(await within(own).findByText("Pack in crates")).toBeInTheDocument();
    expect(own.querySelector("[contenteditable]")).toHaveAttribute("contenteditable", "false");
    expect(within(own).getByRole("button", { name: "View drawing.pdf" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Remove attachment" })).toBeNull();
    expect(screen.queryByLabelText("Add note files")).toBeNull();
    expect(screen.queryByRole("button", { name: "Save Note" })).toBeNull();
  });

  it("says there is nothing when neither note has anything and the user may not write one", async () => {
    setCurrentUser({ _id: "u2", username: "viewer", permissions: { sales: { viewSalesOrderUniversalNote: true } } });
    serveByPath({ [`${NOTES}/get`]: ok({ note: { carriedHtml: "<p></p>", carriedAttachments: [], html: "", attachments: [] } }) });
    render(<OrderNotesModal orderId="o1" res={() => {}} />);
    expect(await screen.findByText("No notes for this order yet.")).toBeInTheDocument();
    expect(screen.queryByRole("region", { name: "From the enquiry" })).toBeNull();
  });

  it("saves the order's own note with a removed and an added file, leaving the carried files alone", async () => {
    setCurrentUser({
      _id: "u1",
      username: "writer",
      permissions: { sales: { viewSalesOrderUniversalNote: true, editSalesOrderUniversalNote: true } },
    });
    serveByPath({ [`${NOTES}/get`]: ok({ note }) });
    const uploads = serveUploadsByPath({ [`${NOTES}/save`]: ok(null, "Note saved") });
    const closed = vi.fn();
    render(<OrderNotesModal orderId="o1" res={closed} />);

    const own = await screen.findByRole("region", { name: "Sales order notes" });
    expect(within(own).queryByText("Read-only")).toBeNull();
    fireEvent.click(within(own).getByRole("button", { name: "Remove attachment" }));
    fireEvent.change(screen.getByLabelText("Add note files"), { target: { files: [fileOfSize("list.pdf", MB)] } });
    expect(within(own).getByText("1.0 MB / 50 MB")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save Note" }));

    await waitFor(() => expect(closed).toHaveBeenCalled());
    const form = uploads[0]!.form;
    expect(form.get("orderId")).toBe("o1");
    expect(String(form.get("html"))).toContain("Pack in crates");
    expect(form.get("removeFileIds")).toBe('["f1"]');
    expect((form.getAll("files") as File[]).map((file) => file.name)).toEqual(["list.pdf"]);
    expect(showToast).toHaveBeenCalledWith("Note saved", { variant: "success" });
  });
});
