import type { PurchaseOrderArrivalLines } from "@vornhal/model/records";
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import {
  arrivalReturnRequest,
  attachmentRequirementsRequest,
  godownViewRequest,
  rackViewRequest,
  roomViewRequest,
  stockByProductCodeRequest,
} from "@vornhal/model/requests";
import { sendRequestForm } from "@/core/service";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { asShown, shownDay, typeDay } from "@/shared/forms/dayInput.testing";
import { showToast } from "@/shared/kit";
import { dayInputText } from "@/shared/productLines";
import { ReverseEntryForm } from "./ReverseEntryForm";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/core/service", async (original) => ({ ...(await original<typeof import("@/core/service")>()), sendRequestForm: vi.fn() }));

const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
/** Places as the service lists them. */
const places = (...names: Array<[string, string]>) => names.map(([_id, name]) => ({ _id, name, description: "" }));
const godowns = (...names: Array<[string, string]>) => places(...names).map((godown) => ({ ...godown, roomCount: 1, rackCount: 1 }));
const rooms = (...names: Array<[string, string]>) => places(...names).map((room) => ({ ...room, parentGodown: "g1", rackCount: 1 }));
const racks = (...names: Array<[string, string]>) => places(...names).map((rack) => ({ ...rack, parentRoom: "r1" }));

const po: PurchaseOrderArrivalLines = {
  _id: "po1",
  poNumber: "2026-0007",
  supplierName: "Deccan Steel Traders",
  products: [
    {
      poLineId: "l1",
      idOfProductCode: "c1",
      nameOfProductCode: "MSP-25NB",
      makeName: "Tata",
      unit: "u1",
      unitShortform: "m",
      ordered: 10,
      arrived: 5,
      remaining: 5,
      pricePerUnit: 120,
      taxRateInPercentage: 18,
      hsnCode: 7306,
    },
    {
      poLineId: "l2",
      idOfProductCode: "c2",
      nameOfProductCode: "PVC-ELB",
      unit: "u2",
      unitShortform: "pcs",
      ordered: 4,
      arrived: 0,
      remaining: 0,
      pricePerUnit: 10,
      taxRateInPercentage: 18,
    },
  ],
};

/** Two godowns, two rooms and two racks exist; `attachmentRequired` is the firm's rule. */
const service = (attachmentRequired = false) =>
  serveByPath({
    [attachmentRequirementsRequest.path]: ok({
      deliveryReceiptAttachmentRequired: true,
      stockArrivalAttachmentRequired: attachmentRequired,
      challanNumberMode: "auto",
      sampleNumberMode: "auto",
    }),
    [godownViewRequest.path]: ok(godowns(["g1", "Main"], ["g2", "Overflow"])),
    [roomViewRequest.path]: ok(rooms(["r1", "Room A"], ["r2", "Room B"])),
    [rackViewRequest.path]: ok(racks(["k1", "A-1"], ["k2", "A-2"])),
    [stockByProductCodeRequest.path]: ok({ locations: [] }),
  });

/** A keeper of one godown, one room and one rack. */
const keeper = { inventory: { generateReturnArrivalRequest: true, manageGodownScope: ["g1"], manageRoomScope: ["r1"], manageRackScope: ["k1"] } };

function openForm() {
  const res = vi.fn();
  renderWithModalStack("/procurement/purchase-orders/view/po1", <ReverseEntryForm po={po} res={res} />);
  return res;
}

const pick = async (control: string, option: string) => {
  await userEvent.click(await screen.findByRole("button", { name: control }));
  await userEvent.click(within(screen.getByRole("listbox", { name: control })).getByRole("option", { name: option }));
};
const setQty = async (row: number, qty: string) => {
  const field = screen.getByRole("spinbutton", { name: `Qty of row ${row}` });
  await userEvent.clear(field);
  await userEvent.type(field, qty);
};
const located = (row: number) => waitFor(() => expect(screen.getByRole("button", { name: `Rack of row ${row}` })).toHaveTextContent("A-1"));
const pdf = (name: string) => new File(["%PDF-"], name, { type: "application/pdf" });

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.mocked(sendRequestForm).mockReset();
  currentUserStore.getState().setUser({ _id: "u", username: "keeper", permissions: keeper } as never);
});

describe("the reverse entry form", () => {
  it("places every row at the lone godown, room and rack in scope, and sends the return once with its files", async () => {
    service();
    vi.mocked(sendRequestForm).mockResolvedValue({ ok: true, data: { _id: "a1" } } as never);
    const res = openForm();
    await located(1);
    expect(screen.getByRole("button", { name: "Godown of row 1" })).toHaveTextContent("Main");
    expect(screen.getByRole("button", { name: "Room of row 1" })).toHaveTextContent("Room A");
    await userEvent.click(screen.getByRole("button", { name: "Add Product" }));
    await located(2);
    await userEvent.click(screen.getByRole("button", { name: "Remove row 2" }));

    await userEvent.click(screen.getByRole("button", { name: "Product of row 1" }));
    const listbox = screen.getByRole("listbox", { name: "Product of row 1" });
    expect(within(listbox).getAllByRole("option")).toHaveLength(1);
    expect(listbox).toHaveTextContent("5 m returnable");
    await userEvent.click(within(listbox).getByRole("option", { name: "MSP-25NB · Tata" }));
    expect(screen.getByRole("spinbutton", { name: "Qty of row 1" })).toHaveValue(5);
    await setQty(1, "2");
    await userEvent.type(screen.getByRole("textbox", { name: "Remarks of row 1" }), " dented ");
    await userEvent.type(screen.getByRole("textbox", { name: "Debit Note / Ref No." }), " DN-001 ");

    const input = screen.getByLabelText("Add attachments");
    await userEvent.upload(input, [pdf("a.pdf")]);
    await userEvent.upload(input, [pdf("a.pdf")]);
    expect(showToast).toHaveBeenCalledWith("Already added: a.pdf", { variant: "warning" });
    expect(screen.getByLabelText("Attachments count")).toHaveTextContent("1 file");

    await userEvent.dblClick(screen.getByRole("button", { name: "Create Reverse Entry" }));
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    expect(sendRequestForm).toHaveBeenCalledTimes(1);
    const [request, fields, options] = vi.mocked(sendRequestForm).mock.calls[0]!;
    expect(request).toBe(arrivalReturnRequest);
    const today = new Date();
    expect(fields).toEqual({
      linkedPurchaseOrderId: "po1",
      invoiceDate: new Date(today.getFullYear(), today.getMonth(), today.getDate()).toISOString(),
      invoiceNo: "DN-001",
      products: JSON.stringify([
        {
          productCodeId: "c1",
          quantity: 2,
          pricePerUnit: 120,
          unit: "u1",
          taxRateInPercentage: 18,
          intoGodownId: "g1",
          intoRoomId: "r1",
          intoRackId: "k1",
          remarks: "dented",
        },
      ]),
    });
    expect(options.files.map((file) => file.name)).toEqual(["a.pdf"]);
    expect(vi.mocked(showToast).mock.calls.filter(([, options]) => options?.variant === "success")).toEqual([
      ["Reverse entry created — pending approval.", { variant: "success" }],
    ]);
  });

  it.each([
    ["rows of 3 and 4 against 5 returnable", ["3", "4"], false, "MSP-25NB: total across rows is 7, but only 5 returnable on this PO."],
    ["a quantity above what is returnable", ["6"], false, "MSP-25NB: qty must be 1 – 5."],
    [
      "no file where the firm requires one",
      ["5"],
      true,
      "Please attach a file before submitting — your firm requires an attachment for stock arrivals.",
    ],
  ])("refuses %s with a warning and sends nothing", async (_, quantities, attachmentRequired, message) => {
    service(attachmentRequired);
    openForm();
    await located(1);
    for (const [index, qty] of quantities.entries()) {
      const row = index + 1;
      if (row > 1) {
        await userEvent.click(screen.getByRole("button", { name: "Add Product" }));
        await located(row);
        await pick(`Product of row ${row}`, "MSP-25NB · Tata");
        expect(await screen.findByText("MSP-25NB · Tata is already added in another row.")).toBeInTheDocument();
        await userEvent.click(screen.getByRole("button", { name: "Re-add Anyway" }));
        await waitFor(() => expect(screen.getByRole("spinbutton", { name: `Qty of row ${row}` })).toHaveValue(5));
      } else {
        await pick("Product of row 1", "MSP-25NB · Tata");
      }
      await setQty(row, qty);
    }
    await userEvent.click(screen.getByRole("button", { name: "Create Reverse Entry" }));
    expect(showToast).toHaveBeenCalledWith(message, { variant: "warning" });
    expect(sendRequestForm).not.toHaveBeenCalled();
  });

  it("keeps the row as it was when a line already in the list is not re-added, and tells a refusal", async () => {
    service();
    vi.mocked(sendRequestForm).mockResolvedValue({
      ok: false,
      message: "MSP-25NB: total across rows is 5, but only 1 returnable on this PO.",
    } as never);
    const res = openForm();
    await located(1);
    await pick("Product of row 1", "MSP-25NB · Tata");
    await userEvent.click(screen.getByRole("button", { name: "Add Product" }));
    await pick("Product of row 2", "MSP-25NB · Tata");
    await userEvent.click(await screen.findByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByText("MSP-25NB · Tata is already added in another row.")).not.toBeInTheDocument());
    expect(screen.getByRole("button", { name: "Product of row 2" })).toHaveTextContent("Select product…");
    await userEvent.click(screen.getByRole("button", { name: "Create Reverse Entry" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith("MSP-25NB: total across rows is 5, but only 1 returnable on this PO.", { variant: "danger" }),
    );
    expect(res).not.toHaveBeenCalled();
  });

  it("keeps the return date at today or before", async () => {
    service();
    openForm();
    const date = await screen.findByRole("group", { name: "Return Date" });
    const today = dayInputText(Date.now());
    expect(shownDay(date)).toBe(asShown(today));
    // Each part typed gives a day at once; the form keeps only those up to today.
    const shownAsDay = () => shownDay(date).split("/").reverse().join("-");
    await typeDay(date, asShown(dayInputText(Date.now() + 86_400_000)));
    expect(shownAsDay() <= today).toBe(true);
    await typeDay(date, "05/12/2025");
    expect(shownDay(date)).toBe("05/12/2025");
  });
});
