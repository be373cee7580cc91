import { render, screen } from "@testing-library/react";
import type { UseFormGetValues, UseFormSetValue } from "react-hook-form";
import { openerService } from "@/core/desktop";
import { showToast } from "@/shared/kit";
import { middayOf } from "@/shared/productLines";
import type { EnquiryFormValues } from "./enquiryFormValues";
import { lineActions } from "./lineActions";
import { openOrderWindow, orderAddress } from "./openOrderWindow";
import { notesHtml } from "@/shared/productLines";
import { ProductNotes } from "./ProductNotes";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/core/desktop", async (original) => ({
  ...(await original<typeof import("@/core/desktop")>()),
  isDesktopShell: true,
  openerService: { openUrl: vi.fn(async () => null), openPath: vi.fn() },
}));
vi.mock("@/features/editors", () => ({ lexicalStateToHtml: () => '<p>from state<img src="x" onerror="alert(1)"></p>' }));

const ORDER = "65a1c0de00000000000000aa";

/** A line's actions over a fake form holding one line and some attachments. */
function actionsOver(attachments: string[]) {
  const values: Record<string, unknown> = { attachments, "products.0.pricePerUnit": 0 };
  const editor = { appendParagraph: vi.fn(), setEditorState: vi.fn(), getEditorState: vi.fn() };
  const built = lineActions({
    index: 0,
    getValues: ((name: string) => values[name]) as UseFormGetValues<EnquiryFormValues>,
    setValue: ((name: string, value: unknown) => void (values[name] = value)) as UseFormSetValue<EnquiryFormValues>,
    editor: () => editor,
  });
  return { ...built, values, editor };
}

beforeEach(() => vi.mocked(showToast).mockClear());

describe("line actions", () => {
  it("rounds applied rates and adds 20 %", () => {
    const line = actionsOver([]);
    line.actions.applyRate(10.005);
    expect(line.values["products.0.pricePerUnit"]).toBe(10.01);
    line.actions.applyRatePlus20(99.99);
    expect(line.values["products.0.pricePerUnit"]).toBe(119.99);
  });

  it.each([
    [[], [], undefined],
    [["f1"], ["f1"], "1 PO file attached to this enquiry."],
    [["f1", "f2"], ["f1", "f2"], "2 PO files attached to this enquiry."],
  ])("attaching %o merges without duplicates", (files, expected, toast) => {
    const line = actionsOver(["f1"]);
    line.actions.attachPoFiles(files);
    expect(line.values.attachments).toEqual(expected.length ? expected : ["f1"]);
    if (toast) expect(showToast).toHaveBeenCalledWith(toast, { variant: "success" });
    else expect(showToast).not.toHaveBeenCalled();
  });

  it("the contract toast's Attach PO cites the order and attaches its files", () => {
    const line = actionsOver([]);
    line.offerContractPo({ rate: 12500, basis: "contract", reference: { orderId: "o9", poNumber: "PO-9", poDocumentIds: ["f7"] } });
    const [text, options] = vi.mocked(showToast).mock.calls[0] ?? [];
    expect(text).toBe("Rate contract detected — ₹12,500.00. Attach your previous PO?");
    render(<>{options?.description}</>);
    screen.getByRole("button", { name: "Attach PO" }).click();
    expect(line.editor.appendParagraph).toHaveBeenCalledWith("Your ref PO PO-9 dated — attached");
    expect(line.values.attachments).toEqual(["f7"]);
    expect(showToast).toHaveBeenLastCalledWith("Previous PO referenced + 1 file attached.", { variant: "success" });
  });
});

describe("opening an order from a line", () => {
  it("inside the desktop host hands the web application's address to the opener", async () => {
    await openOrderWindow(ORDER);
    expect(openerService.openUrl).toHaveBeenCalledWith(orderAddress(ORDER));
    expect(orderAddress(ORDER, "https://app.example.in")).toBe(`https://app.example.in/enquiry/orders/${ORDER}`);
  });

  it.each([["../../etc"], ["65a1c0de00000000000000aa?x=1"], [""]])("refuses %j as an order identifier", async (id) => {
    vi.mocked(openerService.openUrl).mockClear();
    const opened = vi.spyOn(window, "open").mockImplementation(() => null);
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    await openOrderWindow(id);
    expect(orderAddress(id)).toBeUndefined();
    expect(openerService.openUrl).not.toHaveBeenCalled();
    expect(opened).not.toHaveBeenCalled();
  });
});

describe("product notes and dates", () => {
  it("shows stored editor state converted and sanitised, HTML as given, and a text for none", () => {
    expect(notesHtml('{"root":{}}', () => "converted")).toBe("converted");
    expect(notesHtml("<p>{not state}</p>", () => "converted")).toBe("<p>{not state}</p>");
    const { container, rerender } = render(<ProductNotes notes='{"root":{"children":[]}}' />);
    expect(screen.getByText("from state")).toBeInTheDocument();
    expect(container.querySelector("[onerror]")).toBeNull();
    rerender(<ProductNotes notes="" />);
    expect(screen.getByText("No product notes available")).toBeInTheDocument();
  });

  it("stores a picked day at 12:00 local time and a cleared one as nothing", () => {
    expect(middayOf("2026-03-05")).toBe(new Date(2026, 2, 5, 12).getTime());
    expect(middayOf("")).toBeUndefined();
  });
});
