import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import { setCurrentUser } from "@/core/session";
import { typeDay } from "@/shared/forms/dayInput.testing";
import type { PurchaseOrderFormValues } from "@/features/purchaseOrders";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { blank, line, PanelsForm, type HarnessProps } from "./purchaseOrderPanels.testing";

vi.mock("@/features/editors", async () => (await import("@/features/editors/editorFakes.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("./panelFakes.testing")).fakeMasterRecordPickers());
vi.mock("@/shared/pickers", async (original) => (await import("./panelFakes.testing")).withFakeSearchComponent(original));
vi.mock("@/features/purchaseOrders", async (original) => (await import("./panelFakes.testing")).withFakeMakePicker(original));

const SUPPLIER = "65a1c0de0000000000000011";
const OTHER_SUPPLIER = "65a1c0de0000000000000012";
const PERSON = "65a1c0de0000000000000018";
const HEAD = "65a1c0de00000000000000a1";
const METRE = "65a1c0de00000000000000d1";
const MAKE = "65a1c0de0000000000000007";
const ONE_UNIT_CODE = "65a1c0de00000000000000b1";
const OPEN_CODE = "65a1c0de00000000000000b3";

const codes: Record<string, object> = {
  [ONE_UNIT_CODE]: {
    _id: ONE_UNIT_CODE,
    name: "Pipe 1",
    allowedUnit: [METRE],
    hsnCode: 7306,
    defaultTaxRate: 18,
    isTaxRateSameAlways: true,
    isHsnSameAlways: true,
    defaultDescription: "Default pipe text",
  },
  [OPEN_CODE]: { _id: OPEN_CODE, name: "Pipe 3", allowedUnit: [METRE, "65a1c0de00000000000000d2"], hsnCode: 3917, defaultTaxRate: 12 },
};

const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const serve = () =>
  serveByPath({
    "/api/v1/records/product-code/view": (body: RequestBody) => ok(codes[body.value]),
    "/api/v1/records/product-head/view": (body: RequestBody) => ok({ _id: body.value, name: "MS Pipes" }),
    "/api/v1/records/product-unit/view": (body: RequestBody) => ok({ _id: body.value, name: "Metre" }),
  });

function renderForm(props: HarnessProps = {}) {
  let latest = blank();
  renderWithModalStack("/procurement/purchase-orders/add", <PanelsForm {...props} onValues={(values) => (latest = values)} />);
  return { values: () => latest };
}

const card = (index: number) => within(screen.getAllByRole("article")[index] as HTMLElement);
const change = (element: HTMLElement, value: string) => fireEvent.change(element, { target: { value } });

const storedOrder = (): PurchaseOrderFormValues => ({
  ...blank(),
  idOfSupplier: SUPPLIER,
  idOfSupplierContactPerson: PERSON,
  products: [
    line({
      productCategory: HEAD,
      idOfProductCode: ONE_UNIT_CODE,
      make: [MAKE],
      unit: METRE,
      quantity: 4,
      pricePerUnit: 25,
      hsnCode: 1111,
      taxRateInPercentage: 5,
      description: "Stored text",
    }),
    line({ productCategory: HEAD, idOfProductCode: OPEN_CODE, make: [MAKE], unit: METRE, quantity: 2, pricePerUnit: 10 }),
  ],
});

beforeEach(() => setCurrentUser({ _id: "u1", username: "admin", permissions: { admin: { isAdmin: true } } }));

describe("purchase-order header", () => {
  it("a user's change of supplier empties the contact and every line's head, code and make, keeping quantities and prices", async () => {
    serve();
    const form = renderForm({ loaded: storedOrder() });
    await waitFor(() => expect(form.values().idOfSupplier).toBe(SUPPLIER));
    change(screen.getByLabelText("Select Supplier"), OTHER_SUPPLIER);
    await waitFor(() => expect(form.values().idOfSupplierContactPerson).toBeNull());
    expect(form.values().products.map((l) => [l.productCategory, l.idOfProductCode, l.make, l.quantity, l.pricePerUnit])).toEqual([
      ["", "", [], 4, 25],
      ["", "", [], 2, 10],
    ]);
  });

  it.each([
    ["an edited order", { isEditPage: true }, true],
    ["a copied order", { isEditPage: true, supplierLocked: false }, false],
  ])("%s keeps its supplier, contact, HSN, tax and description when it loads", async (_, flags, locked) => {
    serve();
    const form = renderForm({ loaded: storedOrder(), ...flags });
    await waitFor(() => expect(card(0).getByLabelText("Tax")).toBeDisabled());
    expect(screen.getByLabelText("Select Supplier")).toHaveValue(SUPPLIER);
    if (locked) expect(screen.getByLabelText("Select Supplier")).toBeDisabled();
    else expect(screen.getByLabelText("Select Supplier")).toBeEnabled();
    expect(screen.getByLabelText("Select Supplier Contact Person")).toHaveValue(PERSON);
    const first = form.values().products[0];
    expect([first?.hsnCode, first?.taxRateInPercentage, first?.make]).toEqual([1111, 5, [MAKE]]);
    expect(card(0).getByLabelText("Description")).toHaveValue("Stored text");
    expect(card(0).getByLabelText("Make")).toHaveTextContent(MAKE);
  });

  it("stores a picked day as 12:00 local time and a cleared one as null", async () => {
    serve();
    const form = renderForm();
    await typeDay(screen.getByRole("group", { name: "Date of PO Generation" }), "05/03/2026");
    await typeDay(screen.getByRole("group", { name: "Offer Date" }), "28/02/2026");
    expect(form.values().dateOfPo).toBe(new Date(2026, 2, 5, 12).getTime());
    expect(form.values().offerDate).toBe(new Date(2026, 1, 28, 12).getTime());
    await typeDay(screen.getByRole("group", { name: "Offer Date" }), "");
    expect(form.values().offerDate).toBeNull();
  });

  it("totals 10 × 100 at 10 % discount and 18 % tax as 900.00 and 1,062.00, and the line's price tooltip shows the four amounts", async () => {
    serve();
    renderForm();
    change(card(0).getByLabelText("Product Quantity"), "10");
    change(card(0).getByLabelText("Unit Price"), "100");
    change(card(0).getByLabelText("Discount (%)"), "10");
    change(card(0).getByLabelText("Tax"), "18");
    expect(screen.getByLabelText("Subtotal (excl. Tax)")).toHaveValue("₹900.00");
    expect(screen.getByLabelText("Total (incl. Tax)")).toHaveValue("₹1,062.00");
    act(() => card(0).getByLabelText("Line amounts").focus());
    expect(card(0).getByRole("tooltip").textContent).toBe(
      "Total Amount : ₹ 1,000.00" + "Discount (10%) : ₹ 100.00" + "Amount after Discount : ₹ 900.00" + "Amount with Tax (18%) : ₹ 1,062.00",
    );
  });

  it.each([
    ["150", 100, "₹0.00"],
    ["-20", 0, "₹1,000.00"],
    ["12.5", 12.5, "₹875.00"],
  ])("holds a discount typed as %s to %s, so the subtotal reads %s and never goes negative", (typed, held, subtotal) => {
    serve();
    const form = renderForm();
    change(card(0).getByLabelText("Product Quantity"), "10");
    change(card(0).getByLabelText("Unit Price"), "100");
    change(card(0).getByLabelText("Discount (%)"), typed);
    expect(form.values().products[0]!.discountInPercentage).toBe(held);
    expect(card(0).getByLabelText("Discount (%)")).toHaveValue(held);
    expect(screen.getByLabelText("Subtotal (excl. Tax)")).toHaveValue(subtotal);
  });
});

describe("purchase-order line", () => {
  it("a code picked here brings its HSN, tax, description and its one unit, and locks what the code fixes", async () => {
    serve();
    const form = renderForm();
    change(screen.getByLabelText("Select Supplier"), SUPPLIER);
    const first = card(0);
    change(first.getByLabelText("Select Product Category"), HEAD);
    change(first.getByLabelText("Select Product Code"), ONE_UNIT_CODE);
    await waitFor(() => expect(first.getByLabelText("Select Unit")).toHaveValue(METRE));
    expect(first.getByLabelText("Select Unit")).toBeDisabled();
    expect(first.getByLabelText("Tax")).toBeDisabled();
    expect(first.getByLabelText("HSN Code")).toBeDisabled();
    expect(first.getByLabelText("Description")).toHaveValue("Default pipe text");
    // The locks follow the code's details at once; the values are written to the form just after.
    await waitFor(() => expect(form.values().products[0]).toMatchObject({ hsnCode: 7306, taxRateInPercentage: 18, unit: METRE }));

    change(first.getByLabelText("Select Product Code"), OPEN_CODE);
    await waitFor(() => expect(first.getByLabelText("Tax")).toHaveValue("12"));
    expect(first.getByLabelText("Tax")).toBeEnabled();
    expect(first.getByLabelText("Select Unit")).toBeEnabled();
    // A code without a default description leaves the text as it was.
    expect(first.getByLabelText("Description")).toHaveValue("Default pipe text");

    change(first.getByLabelText("Select Product Category"), "65a1c0de00000000000000a2");
    expect(first.getByLabelText("Select Product Code")).toHaveValue("");
  });

  it("no head can be chosen before a supplier", () => {
    serve();
    renderForm();
    expect(card(0).getByLabelText("Select Product Category")).toBeDisabled();
    change(screen.getByLabelText("Select Supplier"), SUPPLIER);
    expect(card(0).getByLabelText("Select Product Category")).toBeEnabled();
  });

  it("offers View Analatics to holders of the right, enabled once a code is chosen, and opens the code's analytics", async () => {
    serve();
    const opened: unknown[] = [];
    const unregister = registerSourcingModal("ProductStockAnalyticsModal", (props) => {
      opened.push({ ...props, res: undefined });
      return null;
    });
    setCurrentUser({ _id: "u2", username: "buyer", permissions: { procurement: { viewProductAnalytics: true } } });
    const order = storedOrder();
    order.products[1] = line({ productCategory: HEAD });
    renderForm({ loaded: order });
    const button = (index: number) => card(index).getByRole("button", { name: "View Analatics" });
    await waitFor(() => expect(button(0)).toBeEnabled());
    expect(button(1)).toBeDisabled();
    fireEvent.click(button(0));
    await waitFor(() => expect(opened).toHaveLength(1));
    expect(opened[0]).toEqual({
      productCodeId: ONE_UNIT_CODE,
      productCodeName: "Pipe 1",
      productHeadId: HEAD,
      productHeadName: "MS Pipes",
      res: undefined,
    });
    unregister();
  });

  it("shows no View Analatics without the right", () => {
    serve();
    setCurrentUser({ _id: "u3", username: "sales", permissions: { procurement: { createPurchaseOrder: true } } });
    renderForm({ loaded: storedOrder() });
    expect(screen.queryByRole("button", { name: "View Analatics" })).toBeNull();
  });

  it("asks before removing a line", async () => {
    serve();
    renderForm();
    fireEvent.click(card(1).getByRole("button", { name: "Remove" }));
    const dialog = await screen.findByRole("dialog");
    within(dialog).getByText("Are you sure you want to remove this product?");
    fireEvent.click(within(dialog).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(screen.getAllByRole("article")).toHaveLength(1));
  });
});
