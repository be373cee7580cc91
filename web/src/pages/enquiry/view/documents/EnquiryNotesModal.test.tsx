import { enquiryNoteDownloadRequest, enquiryNoteGetRequest, enquiryNoteSaveRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { setCurrentUser } from "@/core/session";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { serveUploadsByPath } from "@/core/service/serveUploadsByPath.testing";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { EnquiryNotesModal } from "./EnquiryNotesModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const MB = 1024 * 1024;
const STORED = [
  { _id: "n1", filename: "site-photo.jpg", mimeType: "image/jpeg", size: 30 * MB },
  { _id: "n2", filename: "minutes.pdf", mimeType: "application/pdf", size: 1 * MB },
];
const NOTE_HTML = '<p>Call <b>Asha</b> before dispatch</p><img src="x" onerror="alert(1)">';

function fileOfSize(name: string, bytes: number): File {
  const file = new File(["x"], name, { type: "application/pdf" });
  Object.defineProperty(file, "size", { value: bytes });
  return file;
}

function service() {
  const requests = serveByPath({
    [enquiryNoteGetRequest.path]: { status: 200, data: { success: true, data: { note: { html: NOTE_HTML, attachments: STORED } } } },
    [enquiryNoteDownloadRequest.path]: { status: 200, data: new Blob(["%PDF"]) },
  });
  const uploads = serveUploadsByPath({ [enquiryNoteSaveRequest.path]: { status: 200, data: { success: true, message: "Note saved", data: null } } });
  return { requests, uploads };
}

const open = () => {
  const onClose = vi.fn();
  render(<EnquiryNotesModal enquiryId="e1" onClose={onClose} />);
  return onClose;
};
const choose = (...files: File[]) => fireEvent.change(screen.getByLabelText("Add note files"), { target: { files } });

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => {
  vi.unstubAllGlobals();
  setCurrentUser(null);
});

describe("EnquiryNotesModal", () => {
  it("shows the note read-only without the right to edit, and still opens its files", async () => {
    setCurrentUser({ _id: "u2", username: "sales", permissions: { enquiry: { viewUniversalNotes: true } } });
    const { requests } = service();
    const openViewer = vi.fn();
    fileViewer.setState({ open: openViewer });
    open();
    expect(screen.getByText("Loading…")).toBeInTheDocument();
    expect(await screen.findByText("Asha")).toBeInTheDocument();
    expect(screen.getByText("Read-only")).toBeInTheDocument();
    expect(document.querySelector("[contenteditable]")).toHaveAttribute("contenteditable", "false");
    expect(screen.queryByLabelText("Add note files")).toBeNull();
    expect(screen.queryByRole("button", { name: "Remove attachment" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Save Note" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "View minutes.pdf" }));
    await waitFor(() => expect(openViewer).toHaveBeenCalled());
    expect(openViewer.mock.calls[0]![0]).toMatchObject({ type: "blob", mimeType: "application/pdf", filename: "minutes.pdf" });
    expect(requests.at(-1)).toEqual({ url: enquiryNoteDownloadRequest.path, body: { enquiryId: "e1", fileId: "n2", download: false } });
  });

  it("edits the text and files within 50 MB and saves them in one form", async () => {
    setCurrentUser({ _id: "u1", username: "admin", permissions: { enquiry: { viewUniversalNotes: true, editUniversalNotes: true } } });
    const { uploads } = service();
    const onClose = open();
    await screen.findByText("Asha");
    // The stored HTML goes through the editor's import: the image's handler does not survive.
    expect(document.querySelector("[onerror]")).toBeNull();
    expect(screen.getByText("31.0 MB / 50 MB")).toBeInTheDocument();

    choose(fileOfSize("drawing.pdf", 20 * MB));
    expect(showToast).toHaveBeenCalledWith("Adding these would push the note to 51.0 MB — limit is 50 MB.", { variant: "danger" });
    choose(fileOfSize("video.mp4", 60 * MB), fileOfSize("quote.pdf", 2 * MB));
    expect(showToast).toHaveBeenCalledWith("video.mp4 exceeds 50 MB", { variant: "warning" });
    choose(fileOfSize("quote.pdf", 2 * MB));
    expect(screen.getAllByText("quote.pdf")).toHaveLength(1);

    fireEvent.click(screen.getAllByRole("button", { name: "Remove attachment" })[0]!);
    expect(screen.queryByText("site-photo.jpg")).toBeNull();
    expect(screen.getByText("3.0 MB / 50 MB")).toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Save Note" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    const form = uploads[0]!.form;
    expect(form.get("enquiryId")).toBe("e1");
    expect(String(form.get("html"))).toContain("Asha");
    expect(form.get("removeFileIds")).toBe('["n1"]');
    expect((form.getAll("files") as File[]).map((file) => file.name)).toEqual(["quote.pdf"]);
    expect(showToast).toHaveBeenCalledWith("Note saved", { variant: "success" });
  });

  it("offers no save over a note it could not load", async () => {
    setCurrentUser({ _id: "u1", username: "admin", permissions: { enquiry: { viewUniversalNotes: true, editUniversalNotes: true } } });
    serveByPath({ [enquiryNoteGetRequest.path]: { status: 500, data: { success: false } } });
    open();
    expect(await screen.findByText("Failed to load note")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Failed to load note", { variant: "danger" });
    expect(screen.queryByRole("button", { name: "Save Note" })).toBeNull();
    expect(screen.getByRole("button", { name: "Close" })).toBeInTheDocument();
  });
});
