import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { numberConfigRequests } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { miscSettingsGetRequest, miscSettingsUpdateRequest, sampleDeliveryNumberRequests } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { PoNumberEditor, QuotationNumberEditor, SampleDeliveryNumberEditor } from "./index";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const QUOTATION = numberConfigRequests("quotation");
const PO = numberConfigRequests("po");
const success = (data: unknown, message = "") => ({ status: 200, data: { success: true, message, data } });
const refusal = (message?: string) => ({ status: 200, data: { success: false, message } });
const storedFormat = { prefix: "YYYY", numberPadding: 5, suffix: "RXX", joiner: "-", textSuffix: "GST" };
const poFormat = { prefixMode: "static", prefix: "YYYY", prefixText: "ACME", numberPadding: 4, suffix: "R0X", joiner: "/" };
/** The firm's miscellaneous settings as the service sends them: every key, the numbering read leniently. */
const miscSettings = {
  purchasePriceMarkupPercent: 4,
  deliveryReceiptAttachmentRequired: true,
  stockArrivalAttachmentRequired: true,
  autoSendOrderAcknowledgment: false,
  autoSendDeliveryReceiptOnApproval: false,
  autoSendArrivalReceiptOnApproval: false,
  sampleNumberMode: "auto",
  sampleNumberFormat: { ...storedFormat, suffix: "none" },
  challanNumberMode: "auto",
  challanNumberFormat: { ...storedFormat, suffix: "none", textSuffix: "" },
};

const preview = () => screen.getByTestId("number-preview").textContent;
const choose = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });

function openEditor(Editor: typeof QuotationNumberEditor) {
  const res = vi.fn();
  renderWithModalStack("/settings", <Editor res={res} />);
  return res;
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 3, 24, 12));
  vi.mocked(showToast).mockClear();
});
afterEach(() => vi.useRealTimers());

describe("quotation number editor", () => {
  it("previews the next fresh send as the format changes and saves the whole format", async () => {
    const requests = serveByPath({
      [QUOTATION.get.path]: success({ format: storedFormat, counter: 10233 }),
      [QUOTATION.updateFormat.path]: success({ format: storedFormat, autoMode: true }, "saved"),
    });
    const res = openEditor(QuotationNumberEditor);
    await screen.findByText("Preview (next fresh send)");
    expect(preview()).toBe("2026-10234-R01GST");

    choose("Prefix", "FY-YY-YY");
    choose("Joiner", "/");
    choose("Revision suffix", "RA");
    expect(preview()).toBe("FY-26-27/10234/RAGST");
    fireEvent.change(screen.getByLabelText("Number padding"), { target: { value: "" } });
    expect(preview()).toBe("FY-26-27/10234/RAGST");

    fireEvent.click(screen.getByRole("button", { name: "Save format" }));
    await waitFor(() => expect(res).toHaveBeenCalled());
    expect(requests.at(-1)).toEqual({
      url: QUOTATION.updateFormat.path,
      body: { format: { prefix: "FY-YY-YY", numberPadding: 1, suffix: "RA", joiner: "/", textSuffix: "GST" } },
    });
    expect(showToast).toHaveBeenCalledWith("Quotation number format saved", { variant: "success" });
  });

  it("keeps the defaults usable after a failed load, and stays open with the edits after a refused save", async () => {
    serveByPath({ [QUOTATION.get.path]: refusal(), [QUOTATION.updateFormat.path]: refusal("Format locked") });
    const res = openEditor(QuotationNumberEditor);
    expect(await screen.findByRole("alert")).toHaveTextContent("Failed to load quotation number config");
    expect(preview()).toBe("2026-00001-R01");

    choose("Joiner", "");
    fireEvent.click(screen.getByRole("button", { name: "Save format" }));
    await waitFor(() => expect(screen.getByRole("alert")).toHaveTextContent("Format locked"));
    expect(showToast).toHaveBeenCalledWith("Format locked", { variant: "danger" });
    expect(res).not.toHaveBeenCalled();
    expect(preview()).toBe("202600001R01");
  });

  it("resets the counter only after the confirmation, and shows the new value", async () => {
    const requests = serveByPath({
      [QUOTATION.get.path]: success({ format: storedFormat, counter: 7 }),
      [QUOTATION.resetCounter.path]: success({ counter: 41 }),
    });
    openEditor(QuotationNumberEditor);
    fireEvent.click(await screen.findByRole("tab", { name: "Reset Numbering" }));
    fireEvent.change(screen.getByLabelText("Reset counter to"), { target: { value: "41" } });
    expect(screen.getByText("Next fresh quotation will use base 42.")).toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Reset counter" }));
    expect(await screen.findByText("Reset quotation counter?")).toBeInTheDocument();
    expect(screen.getByText(/Next fresh quotation will consume the base number 42\./)).toBeInTheDocument();
    fireEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByText("Reset quotation counter?")).not.toBeInTheDocument());
    expect(requests.map((request) => request.url)).toEqual([QUOTATION.get.path]);

    fireEvent.click(screen.getByRole("button", { name: "Reset counter" }));
    const dialog = await screen.findByRole("dialog");
    fireEvent.click(within(dialog).getByRole("button", { name: "Reset counter" }));
    await waitFor(() => expect(screen.getByTestId("current-counter")).toHaveTextContent("41"));
    expect(requests.at(-1)).toEqual({ url: QUOTATION.resetCounter.path, body: { value: 41 } });
    expect(showToast).toHaveBeenCalledWith("Counter set to 41", { variant: "success" });
  });
});

describe("sample delivery numbering editor", () => {
  it("counts an unreadable counter as 0, previews only in automatic mode and sends only its two keys", async () => {
    const requests = serveByPath({
      [miscSettingsGetRequest.path]: success(miscSettings),
      [sampleDeliveryNumberRequests.counter.path]: { status: 500, data: {} },
      [miscSettingsUpdateRequest.path]: [refusal(), success(miscSettings)],
    });
    const res = openEditor(SampleDeliveryNumberEditor);
    await screen.findByText("Preview (next sample delivery)");
    expect(preview()).toBe("2026-00001GST");

    fireEvent.change(screen.getByLabelText("Suffix (optional)"), { target: { value: "S D 2026 extra long" } });
    expect(screen.getByLabelText("Suffix (optional)")).toHaveValue("SD2026extral");
    fireEvent.click(screen.getByLabelText("Manual — staff type the sample delivery number"));
    expect(screen.queryByTestId("number-preview")).not.toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(screen.getByRole("alert")).toHaveTextContent("Failed to save"));
    expect(showToast).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(res).toHaveBeenCalled());
    expect(requests.at(-1)!.body).toEqual({
      sampleNumberMode: "manual",
      sampleNumberFormat: { prefix: "YYYY", numberPadding: 5, suffix: "none", joiner: "-", textSuffix: "SD2026extral" },
    });
    expect(showToast).toHaveBeenCalledWith("Sample delivery numbering saved", { variant: "success" });
  });
});

describe("PO number editor", () => {
  it("cuts a static prefix to 30 characters, previews only in Auto mode and sends the mode with the format", async () => {
    const requests = serveByPath({
      [PO.get.path]: success({ format: poFormat, autoMode: true, counter: 9 }),
      [PO.updateFormat.path]: success({ format: poFormat, autoMode: false }),
    });
    const res = openEditor(PoNumberEditor);
    await screen.findByText("Preview (next PO)");
    expect(preview()).toBe("ACME/0010/R1");
    fireEvent.change(screen.getByLabelText("Prefix Text"), { target: { value: "  " + "P".repeat(40) } });
    expect(preview()).toBe(`${"P".repeat(28)}/0010/R1`);

    fireEvent.click(screen.getByLabelText(/^Manual/));
    expect(screen.queryByTestId("number-preview")).not.toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(res).toHaveBeenCalled());
    expect(requests.at(-1)!.body).toEqual({
      format: { prefixMode: "static", prefix: "YYYY", prefixText: "  " + "P".repeat(28), numberPadding: 4, suffix: "R0X", joiner: "/" },
      autoMode: false,
    });
  });
});
