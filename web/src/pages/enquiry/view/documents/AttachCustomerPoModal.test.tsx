import { enquiryAttachPoRequest, enquiryPoDocumentsRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { EnquiryRead } from "@vornhal/model";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { serveUploadsByPath } from "@/core/service/serveUploadsByPath.testing";
import { shownDay, typeDay } from "@/shared/forms/dayInput.testing";
import { showToast } from "@/shared/kit";
import { AttachCustomerPoModal } from "./AttachCustomerPoModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ATTACH_PATH = enquiryAttachPoRequest.path;
const DOCS = [
  { _id: "d1", filename: "po-scan.pdf", size: 2048 },
  { _id: "d2", filename: "po-annex.pdf", size: 3 * 1024 * 1024 },
];
const arrived: EnquiryRead = {
  _id: "e1",
  currentStatus: "poArrived",
  po: { hasPoArrived: true, poNumber: "PO-7", poDate: Date.UTC(2025, 2, 4, 18, 30) },
};
const submitted: EnquiryRead = { _id: "e2", currentStatus: "submitted" };

function service(attachReply = { status: 200, data: { success: true, message: "ok", data: null } }) {
  serveByPath({ [enquiryPoDocumentsRequest.path]: { status: 200, data: { success: true, data: { docs: DOCS } } } });
  return serveUploadsByPath({ [ATTACH_PATH]: attachReply });
}

const choose = (...files: File[]) => fireEvent.change(screen.getByLabelText("Add PO documents"), { target: { files } });

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => vi.unstubAllGlobals());

describe("AttachCustomerPoModal", () => {
  it("sends number, the day's local midnight, the kept documents as JSON and the new files", async () => {
    const uploads = service();
    const onClose = vi.fn();
    render(<AttachCustomerPoModal Enquiry={submitted} onClose={onClose} />);
    expect(screen.getByRole("heading", { name: "Attach Purchase Order" })).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("PO Number"), { target: { value: "  PO-2025-11 " } });
    await typeDay(screen.getByRole("group", { name: "PO Date" }), "05/03/2025");
    choose(new File(["a"], "order.pdf"), new File(["b"], "order.pdf"));
    expect(showToast).toHaveBeenCalledWith("Already added: order.pdf", { variant: "warning" });
    expect(screen.getByText("New files")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Attach PO" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    const form = uploads[0]!.form;
    expect([form.get("enquiryId"), form.get("poNumber"), form.get("poDate"), form.get("keepDocumentIds")]).toEqual([
      "e2",
      "PO-2025-11",
      String(Date.UTC(2025, 2, 4, 18, 30)),
      "[]",
    ]);
    expect((form.getAll("files") as File[]).map((file) => file.name)).toEqual(["order.pdf"]);
    expect(showToast).toHaveBeenCalledWith("PO attached successfully.", { variant: "success" });
  });

  it("edits the arrived PO keeping only the stored documents left in the list", async () => {
    const uploads = service();
    render(<AttachCustomerPoModal Enquiry={arrived} onClose={() => {}} />);
    expect(screen.getByRole("heading", { name: "Edit Purchase Order" })).toBeInTheDocument();
    expect(screen.getByLabelText("PO Number")).toHaveValue("PO-7");
    expect(shownDay(screen.getByRole("group", { name: "PO Date" }))).toBe("05/03/2025");
    await screen.findByText("po-scan.pdf");
    expect(screen.getByText("3.0 MB")).toBeInTheDocument();
    choose(new File(["c"], "po-scan.pdf"));
    expect(showToast).toHaveBeenCalledWith("Already added: po-scan.pdf", { variant: "warning" });
    fireEvent.click(screen.getByRole("button", { name: "Remove po-scan.pdf" }));
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("PO updated successfully.", { variant: "success" }));
    expect(uploads[0]!.form.get("keepDocumentIds")).toBe('["d2"]');
  });

  it("refuses a PO without any document before sending, and keeps the modal open on a refused save", async () => {
    const uploads = service({
      status: 409,
      data: { success: false, message: "A purchase order can be attached only to a submitted enquiry." } as never,
    });
    const onClose = vi.fn();
    render(<AttachCustomerPoModal Enquiry={arrived} onClose={onClose} />);
    await screen.findByText("po-scan.pdf");
    fireEvent.click(screen.getByRole("button", { name: "Remove po-scan.pdf" }));
    fireEvent.click(screen.getByRole("button", { name: "Remove po-annex.pdf" }));
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    expect(showToast).toHaveBeenCalledWith("Attach at least one PO document.", { variant: "warning" });
    expect(uploads).toHaveLength(0);

    choose(new File(["d"], "new.pdf"));
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith("A purchase order can be attached only to a submitted enquiry.", { variant: "danger" }),
    );
    expect(onClose).not.toHaveBeenCalled();
  });

  it.each([
    ["the year 50", "05/03/0050"],
    ["31 Dec 1899", "31/12/1899"],
  ])("refuses a PO dated %s under the date field, before sending", async (_name, typed) => {
    const uploads = service();
    const onClose = vi.fn();
    render(<AttachCustomerPoModal Enquiry={arrived} onClose={onClose} />);
    await screen.findByText("po-scan.pdf");
    await typeDay(screen.getByRole("group", { name: "PO Date" }), typed);
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    expect(await screen.findByText("PO Date: Must be a date from 1 Jan 1900 to 31 Dec 9999")).toBeInTheDocument();
    expect(uploads).toHaveLength(0);
    expect(onClose).not.toHaveBeenCalled();
  });
});
