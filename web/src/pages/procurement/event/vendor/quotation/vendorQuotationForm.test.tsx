import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { quotationFilesUploadRequest } from "@vornhal/model/requests";
import { serveUploadsByPath } from "@/core/service/serveUploadsByPath.testing";
import { showToast } from "@/shared/kit";
import type { QuotationSource } from "./quotationFormState";
import { VendorQuotationForm } from "./VendorQuotationForm";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const LINES = [
  { _id: "l1", quantity: 10, description: "<p>Heavy <b>class</b></p><img src=x onerror=alert(1)>", productCode: { productCode: "MSP-25" } },
  { _id: "l2", quantity: 4, description: "", productCode: { productCode: "PVC-EL" } },
  { _id: "l9", quantity: 2, description: "", productCode: { productCode: "NOT-ASKED" } },
];

const EDITED: QuotationSource = {
  submittedAt: 1,
  submittedVia: "staff",
  currency: "INR",
  attachments: ["f1"],
  attachmentFiles: [{ _id: "f1", filename: "offer.pdf", size: 2048 }],
  lines: [{ lineItemId: "l1", rate: 100, taxRatePercent: 18, discountPercent: 0, isNoBid: false, remarks: "" }],
};

function show(quotation: QuotationSource | null = null, onSubmit = vi.fn<(quotation: unknown) => Promise<boolean>>(async () => true)) {
  const res = vi.fn();
  render(
    <VendorQuotationForm invitation={{ _id: "inv1", lineItemIds: ["l1", "l2"], quotation }} eventLineItems={LINES} res={res} onSubmit={onSubmit} />,
  );
  return { res, onSubmit };
}

const rateOf = (row: number) => screen.getAllByLabelText("Rate")[row] as HTMLInputElement;
const submit = () => fireEvent.click(screen.getByRole("button", { name: "Submit Quotation" }));

afterEach(() => {
  vi.mocked(showToast).mockClear();
  vi.unstubAllGlobals();
});

describe("Fill Quotation", () => {
  it("submits an edit with its files, the typed rates and a no-bid at 0, and closes only once saved", async () => {
    const onSubmit = vi.fn<(quotation: unknown) => Promise<boolean>>().mockResolvedValueOnce(false).mockResolvedValue(true);
    const { res } = show(EDITED, onSubmit);
    expect(screen.queryByText("NOT-ASKED")).toBeNull();
    expect(screen.getByText("1 / 10 files")).toBeInTheDocument();
    fireEvent.change(rateOf(0), { target: { value: "120.123456" } });
    expect(rateOf(0).value).toBe("120.1234");
    fireEvent.change(rateOf(1), { target: { value: "55" } });
    fireEvent.click(screen.getByRole("checkbox", { name: "No-bid PVC-EL" }));
    expect(rateOf(1)).toBeDisabled();
    fireEvent.change(screen.getByLabelText("Currency"), { target: { value: "usd" } });

    submit();
    await waitFor(() => expect(onSubmit).toHaveBeenCalledTimes(1));
    const sent = onSubmit.mock.calls[0]![0] as { currency: string; attachments: string[]; lines: Array<{ rate: number; isNoBid: boolean }> };
    expect(sent.currency).toBe("USD");
    expect(sent.attachments).toEqual(["f1"]);
    expect(sent.lines.map((line) => [line.rate, line.isNoBid])).toEqual([
      [120.1234, false],
      [0, true],
    ]);
    expect(res).not.toHaveBeenCalled();

    submit();
    await waitFor(() => expect(res).toHaveBeenCalledWith(expect.objectContaining({ quotationNo: "" })));
  });

  it("stops on a line without a rate and shows the line's net rate and total", () => {
    const { onSubmit } = show();
    fireEvent.change(rateOf(0), { target: { value: "100" } });
    fireEvent.change(screen.getAllByLabelText("Tax %")[0]!, { target: { value: "18" } });
    fireEvent.change(screen.getAllByLabelText("Discount %")[0]!, { target: { value: "10" } });
    expect(screen.getAllByLabelText("Net Rate")[0]).toHaveTextContent("106.2");
    expect(screen.getAllByLabelText("Total")[0]).toHaveTextContent("1,062");
    submit();
    expect(showToast).toHaveBeenCalledWith("Invalid rate on a line", { variant: "danger" });
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it("uploads chosen files in one request and refuses a batch past ten files", async () => {
    const uploads = serveUploadsByPath({
      [quotationFilesUploadRequest.path]: {
        status: 200,
        data: {
          success: true,
          message: "2 files uploaded",
          data: null,
          files: [
            { id: "f2", filename: "a.pdf", size: 10 },
            { id: "f3", filename: "b.pdf", size: 20 },
          ],
        },
      },
    });
    show(EDITED);
    const input = screen.getByLabelText("Attach files");
    fireEvent.change(input, { target: { files: [new File(["a"], "a.pdf"), new File(["b"], "b.pdf")] } });
    expect(await screen.findByText("3 / 10 files")).toBeInTheDocument();
    expect(uploads).toHaveLength(1);
    expect(uploads[0]!.form.getAll("files")).toHaveLength(2);
    expect(showToast).toHaveBeenCalledWith("2 files uploaded", { variant: "success" });

    const eight = Array.from({ length: 8 }, (_, i) => new File(["x"], `more-${i}.pdf`));
    fireEvent.change(input, { target: { files: eight } });
    expect(showToast).toHaveBeenCalledWith("Maximum 10 attachments allowed", { variant: "danger" });
    expect(uploads).toHaveLength(1);

    fireEvent.click(screen.getByRole("button", { name: "Remove offer.pdf" }));
    expect(screen.getByText("2 / 10 files")).toBeInTheDocument();
  });

  it("skips dropped files over 50 MB by name and uploads the rest", async () => {
    const uploads = serveUploadsByPath({
      [quotationFilesUploadRequest.path]: {
        status: 200,
        data: { success: true, data: null, files: [{ id: "f2", filename: "exact.pdf", size: 52_428_800 }] },
      },
    });
    show();
    const sized = (name: string, size: number) => Object.defineProperty(new File(["x"], name), "size", { value: size });
    const zone = screen.getByRole("button", { name: /Click or drag files here/ });
    fireEvent.drop(zone, { dataTransfer: { files: [sized("exact.pdf", 52_428_800), sized("huge.pdf", 52_428_801)] } });
    expect(await screen.findByText("exact.pdf")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Max 50 MB per file. Skipped: huge.pdf", { variant: "danger" });
    expect(uploads.map((upload) => upload.form.getAll("files").length)).toEqual([1]);
    expect(screen.getByText("1 / 10 files")).toBeInTheDocument();
  });

  it("shows the enquiry's description sanitised on hover and closes it after the pointer leaves", async () => {
    show();
    const name = screen.getByText("MSP-25");
    fireEvent.mouseEnter(name);
    const card = screen.getByRole("dialog", { name: "Enquiry Description" });
    expect(within(card).getByText("class")).toBeInTheDocument();
    expect(card.querySelector("img")?.getAttribute("onerror")).toBeFalsy();
    vi.useFakeTimers();
    try {
      fireEvent.mouseLeave(name);
      act(() => vi.advanceTimersByTime(100));
      fireEvent.mouseEnter(card);
      act(() => vi.advanceTimersByTime(500));
      expect(screen.getByRole("dialog", { name: "Enquiry Description" })).toBeInTheDocument();
      fireEvent.mouseLeave(card);
      act(() => vi.advanceTimersByTime(159));
      expect(screen.getByRole("dialog", { name: "Enquiry Description" })).toBeInTheDocument();
      act(() => vi.advanceTimersByTime(1));
      expect(screen.queryByRole("dialog", { name: "Enquiry Description" })).toBeNull();
    } finally {
      vi.useRealTimers();
    }
    expect(screen.getByText("PVC-EL").closest("[role=dialog]")).toBeNull();
  });
});
