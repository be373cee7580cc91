import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import {
  poNumberPeekRequest,
  purchaseOrderAddRequest,
  purchaseOrderAppendRequest,
  purchaseOrderUpdateRequest,
  purchaseOrderViewRequest,
  supplierMatchesRequest,
  vendorDetailRequest,
} from "@vornhal/model/requests";
import { globalLoader, loaderStore } from "@/core/loader";
import { ROUTE_LOADER_SUBTITLE, ROUTE_LOADER_TITLE } from "@/core/routes";
import { matchedProduct, matchedSupplier } from "@/features/sourcing/supplierMatch.testing";
import { showToast } from "@/shared/kit";
import {
  cards,
  inCard,
  location,
  ok,
  openForm,
  PERSON,
  peek,
  refused,
  sentTo,
  serveEntry,
  storedLine,
  storedOrder,
  SUPPLIER,
  vendorQuotation,
} from "./entryForm.testing";
import { addMember } from "./members/addMember";
import { appendMember } from "./members/appendMember";
import { editMember } from "./members/editMember";
import { fromSourceMember } from "./members/fromSourceMember";
import { generateMember, NO_QUOTABLE_LINES } from "./members/generateMember";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("./entryFakes.testing")).fakeEditors());
vi.mock("@/features/masterRecords", async () => (await import("@/features/purchaseOrders/formPanels/panelFakes.testing")).fakeMasterRecordPickers());
vi.mock("@/shared/pickers", async (original) =>
  (await import("@/features/purchaseOrders/formPanels/panelFakes.testing")).withFakeSearchComponent(original),
);
vi.mock("@/features/purchaseOrders", async (original) =>
  (await import("@/features/purchaseOrders/formPanels/panelFakes.testing")).withFakeMakePicker(original),
);

const VIEW_ONE = purchaseOrderViewRequest.path;
const VENDOR = vendorDetailRequest.path;
const MATCHES = supplierMatchesRequest.path;
const PEEK = poNumberPeekRequest.path;

const press = async (name: string) => fireEvent.click(await screen.findByRole("button", { name }));
const fixList = async () =>
  within(await screen.findByRole("dialog"))
    .getAllByRole("listitem")
    .map((item) => item.textContent);
const toasted = (text: string, variant: string) => waitFor(() => expect(showToast).toHaveBeenCalledWith(text, { variant }));

const sourceLine = (code: string, oid: string) => matchedProduct({ productCodeId: code, quantity: 3, hsnCode: "7306", sourceEnquiryProductOid: oid });
const match = (products = [sourceLine("C1", "a"), sourceLine("C2", "b")]) =>
  ok({ suppliers: [matchedSupplier({ supplierId: SUPPLIER, contactPersonId: PERSON, products })], unmatchedProducts: [] });

beforeEach(() => vi.mocked(showToast).mockClear());

describe("checks and numbering", () => {
  it.each([
    ["manual", false, ["PO Number is required."]],
    ["automatic", true, []],
  ])("an empty form in %s numbering lists its problems in the form's order and sends nothing", async (_, autoMode, numberRule) => {
    const requests = serveEntry({ [PEEK]: peek(autoMode) });
    openForm(addMember());
    if (autoMode) await waitFor(() => expect(screen.getByLabelText("PO Number")).toHaveValue("PO/26/007"));
    expect(screen.getByLabelText("PO Number")).toHaveProperty("disabled", autoMode);
    await press("Save Purchase Order");
    expect(await fixList()).toEqual([
      "Supplier is required.",
      "Supplier Contact Person is required.",
      ...numberRule,
      "Product 1: Category is required.",
      "Product 1: Code is required.",
      "Product 1: Unit is required.",
      "Product 1: Quantity must be > 0.",
      "Product 1: Make is required.",
    ]);
    expect(sentTo(requests, "purchase-order/add")).toEqual([]);
  });

  it("from a sales enquiry, automatic numbering saves with an empty number, lines at price 0 and each code's default tax, then opens the new order", async () => {
    const requests = serveEntry({ [PEEK]: peek(true), [MATCHES]: match(), [purchaseOrderAddRequest.path]: ok({ _id: "po9" }) });
    openForm(fromSourceMember({ sourceType: "enquiry", sourceId: "E1", supplierId: SUPPLIER }));
    await screen.findByText("Pre-filled from this enquiry's matched products. Fill in the rates, then save.");
    await waitFor(() => expect(cards()).toHaveLength(2));
    expect(screen.getByLabelText("PO Number")).toHaveValue("");
    await press("Save");
    await waitFor(() => expect(location()).toBe("/procurement/purchase-orders/view/po9"));
    const [body] = sentTo(requests, "purchase-order/add");
    expect(body).toMatchObject({
      idOfSupplier: SUPPLIER,
      idOfSupplierContactPerson: PERSON,
      poNumber: "",
      sourcingEventId: null,
      vendorInvitationId: null,
    });
    expect(body.products.map((line: { pricePerUnit: number; taxRateInPercentage: number }) => [line.pricePerUnit, line.taxRateInPercentage])).toEqual(
      [
        [0, 18],
        [0, 12],
      ],
    );
    expect(body.products[0]).not.toHaveProperty("productCategory");
    expect(showToast).toHaveBeenCalledWith("Purchase order created", { variant: "success" });
  });

  it("the same order in manual numbering is refused for its number alone", async () => {
    serveEntry({ [MATCHES]: match() });
    openForm(fromSourceMember({ sourceType: "order", sourceId: "SO1", supplierId: SUPPLIER }));
    await screen.findByText("Pre-filled from this sales order's matched products. Fill in the rates, then save.");
    await press("Save");
    expect(await fixList()).toEqual(["PO Number is required."]);
  });
});

describe("loads and refusals", () => {
  const otherSupplier = { [VIEW_ONE]: ok(storedOrder()), [VENDOR]: ok(vendorQuotation({ supplierId: "S2" })) };
  it.each([
    [
      "a quotation of no-bids only",
      generateMember("EV1", "I1"),
      { [VENDOR]: ok(vendorQuotation({ allNoBid: true })) },
      NO_QUOTABLE_LINES,
      "warning",
      "/procurement/purchase-orders/form",
    ],
    [
      "an unreadable quotation",
      generateMember("EV1", "I1"),
      { [VENDOR]: refused("gone", 404) },
      "Failed to load vendor quotation",
      "danger",
      "/procurement/purchase-orders/form",
    ],
    [
      "an unreadable order to edit",
      editMember("po1"),
      { [VIEW_ONE]: refused("Purchase order not found", 404) },
      "Purchase order not found",
      "danger",
      "/procurement/purchase-orders/form",
    ],
    [
      "an append to another supplier's draft",
      appendMember("po1", "EV1", "I1"),
      otherSupplier,
      "This draft belongs to a different supplier than the RFQ — cannot append.",
      "danger",
      "/procurement/purchase-orders/view/po1",
    ],
    [
      "an append to a sent order",
      appendMember("po1", "EV1", "I1"),
      { [VIEW_ONE]: ok(storedOrder({ currentStatus: "sent" })), [VENDOR]: ok(vendorQuotation()) },
      "This purchase order is no longer a draft — cannot append.",
      "danger",
      "/procurement/purchase-orders/view/po1",
    ],
    [
      "an append to an unreadable order",
      appendMember("po1", "EV1", "I1"),
      { [VIEW_ONE]: refused("x", 500), [VENDOR]: ok(vendorQuotation()) },
      "Failed to load purchase order",
      "danger",
      "/procurement/purchase-orders",
    ],
    [
      "an append of no-bids only",
      appendMember("po1", "EV1", "I1"),
      { [VIEW_ONE]: ok(storedOrder()), [VENDOR]: ok(vendorQuotation({ allNoBid: true })) },
      "Vendor has no quotable lines to append — every line is no-bid or unquoted.",
      "warning",
      "/procurement/purchase-orders/view/po1",
    ],
    [
      "a supplier that supplies nothing of the enquiry",
      fromSourceMember({ sourceType: "enquiry", sourceId: "E1", supplierId: SUPPLIER }),
      { [MATCHES]: match([]) },
      "This supplier no longer supplies any of this enquiry's products.",
      "warning",
      "/enquiry/view/E1",
    ],
    [
      "a failed match",
      fromSourceMember({ sourceType: "order", sourceId: "SO1", supplierId: SUPPLIER }),
      { [MATCHES]: refused("", 500) },
      "Failed to match supplier",
      "danger",
      "/enquiry/orders/SO1",
    ],
    [
      "a source draft that was sent",
      fromSourceMember({ sourceType: "order", sourceId: "SO1", supplierId: SUPPLIER, draftPoId: "po1" }),
      { [MATCHES]: match(), [VIEW_ONE]: ok(storedOrder({ currentStatus: "sent" })) },
      "That purchase order is no longer a draft.",
      "danger",
      "/procurement/purchase-orders/view/po1",
    ],
    [
      "a source draft of another supplier",
      fromSourceMember({ sourceType: "order", sourceId: "SO1", supplierId: SUPPLIER, draftPoId: "po1" }),
      { [MATCHES]: match(), [VIEW_ONE]: ok(storedOrder({ idOfSupplier: "S2" })) },
      "That draft belongs to a different supplier.",
      "danger",
      "/procurement/purchase-orders/view/po1",
    ],
  ])("%s is told and leads to the right page", async (_, member, replies, text, variant, page) => {
    serveEntry(replies);
    openForm(member);
    await toasted(text, variant);
    await waitFor(() => expect(location()).toBe(page));
    expect(cards()).toHaveLength(1);
  });

  it("a generated order takes the vendor's party, quotation number and quoted lines, locks the party and saves as a draft of that quotation", async () => {
    const requests = serveEntry({ [PEEK]: peek(true), [VENDOR]: ok(vendorQuotation()), [purchaseOrderAddRequest.path]: ok({ _id: "po5" }) });
    openForm(generateMember("EV1", "I1"));
    await waitFor(() => expect(screen.getByLabelText("Supplier Quotation No")).toHaveValue("VQ-44"));
    expect(cards()).toHaveLength(1);
    expect(screen.getByLabelText("Select Supplier")).toBeDisabled();
    expect(screen.getByLabelText("Select Supplier Contact Person")).toBeDisabled();
    expect(screen.getByLabelText("PO Number")).toHaveValue("PO/26/007");
    expect(inCard(0).getByLabelText("Make")).toHaveTextContent("M7");
    await press("Save Purchase Order");
    await waitFor(() => expect(location()).toBe("/procurement/purchase-orders"));
    expect(sentTo(requests, "purchase-order/add")[0]).toMatchObject({
      poNumber: "PO/26/007",
      supplierQuotationNo: "VQ-44",
      sourcingEventId: "EV1",
      vendorInvitationId: "I1",
    });
    expect(showToast).toHaveBeenCalledWith("Purchase order draft saved", { variant: "success" });
  });
});

describe("the route's loader", () => {
  // The form's routes leave the loader up while the page loads; the form takes it down once its first
  // load is answered, also for a new order, which only peeks at the next number under no loader of its own.
  it.each([
    ["a new order", addMember(), {}],
    ["a new order whose number cannot be peeked", addMember(), { [PEEK]: refused("x", 500) }],
    ["an order to edit", editMember("po1"), { [VIEW_ONE]: ok(storedOrder()) }],
    ["an unreadable order to edit", editMember("po1"), { [VIEW_ONE]: refused("Purchase order not found", 404) }],
  ])("goes once %s is loaded", async (_, member, replies) => {
    serveEntry(replies);
    act(() => void globalLoader.show(ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE));
    openForm(member);
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
  });
});

describe("a quoted line without a make", () => {
  const MAKES_OF_SUPPLIER = "/api/v1/records/make/view-by-supplier";
  it.each([
    ["is ordered without one when the supplier carries no make of its head", ok([]), []],
    ["still needs one when the supplier carries makes of its head", ok([{ _id: "M1", name: "Tata Steel" }]), ["Product 1: Make is required."]],
    ["still needs one when the supplier's makes cannot be read", refused("x", 500), ["Product 1: Make is required."]],
  ])("%s", async (_, makes, problems) => {
    const requests = serveEntry({
      [PEEK]: peek(true),
      [VENDOR]: ok(vendorQuotation({ noMake: true })),
      [MAKES_OF_SUPPLIER]: makes,
      [purchaseOrderAddRequest.path]: ok({ _id: "po5" }),
    });
    openForm(generateMember("EV1", "I1"));
    await waitFor(() => expect(screen.getByLabelText("Supplier Quotation No")).toHaveValue("VQ-44"));
    await press("Save Purchase Order");
    if (problems.length === 0) {
      await waitFor(() => expect(location()).toBe("/procurement/purchase-orders"));
      expect(sentTo(requests, "purchase-order/add")[0].products[0].make).toEqual([]);
    } else {
      expect(await fixList()).toEqual(problems);
      expect(sentTo(requests, "purchase-order/add")).toEqual([]);
    }
  });
});

describe("lines and saves", () => {
  it("a moved line keeps its editor content, and a revised sent order is saved whole through update", async () => {
    const requests = serveEntry({
      [VIEW_ONE]: ok(storedOrder({ currentStatus: "sent", poNumberData: { revision: 2 } })),
      [purchaseOrderUpdateRequest.path]: [refused("Not allowed to revise"), ok(null)],
    });
    openForm(editMember("po1"));
    await waitFor(() => expect(inCard(1).getByLabelText("Description")).toHaveValue("d2"));
    fireEvent.change(inCard(0).getByLabelText("Description"), { target: { value: "first, edited" } });
    fireEvent.click(inCard(0).getByRole("button", { name: "Move down" }));
    await waitFor(() => expect(inCard(1).getByLabelText("Description")).toHaveValue("first, edited"));
    expect(inCard(0).getByLabelText("Description")).toHaveValue("d2");
    expect(inCard(1).getByLabelText("Product Quantity")).toHaveValue(1);

    await press("Save Changes");
    await toasted("Not allowed to revise", "danger");
    expect(location()).toBe("/procurement/purchase-orders/form");
    await press("Save Changes");
    await waitFor(() => expect(location()).toBe("/procurement/purchase-orders/view/po1"));
    const body = sentTo(requests, "purchase-order/update")[1];
    expect(body._id).toBe("po1");
    expect(body.products.map((line: { _id: string; description: string }) => [line._id, line.description])).toEqual([
      ["l2", "<p>d2</p>"],
      ["l1", "<p>first, edited</p>"],
    ]);
    expect(showToast).toHaveBeenCalledWith("Purchase order updated", { variant: "success" });
  });

  it("a description that does not convert refuses the save and sends nothing", async () => {
    const requests = serveEntry({ [VIEW_ONE]: ok(storedOrder()), [purchaseOrderUpdateRequest.path]: ok(null) });
    openForm(editMember("po1"));
    await waitFor(() => expect(inCard(1).getByLabelText("Description")).toHaveValue("d2"));
    fireEvent.change(inCard(1).getByLabelText("Description"), { target: { value: "BROKEN text" } });
    await press("Save Changes");
    await toasted("Line 2: the description could not be converted.", "danger");
    expect(sentTo(requests, "purchase-order/update")).toEqual([]);
  });

  const charges = [
    { charge: "CH1", title: "Freight", amount: 100, taxRateInPercentage: 18, remark: "by road" },
    { charge: { _id: "CH2", name: "Packing" }, title: "Packing", amount: 40, taxRateInPercentage: 5 },
    { title: "Loading", amount: 25, taxRateInPercentage: 0 },
  ];
  const appendReplies = () => ({
    [VIEW_ONE]: ok(storedOrder({ products: [storedLine(1)], additionalCharges: charges, universalNote: "<p>Deliver to gate 2</p>" })),
    [VENDOR]: ok(vendorQuotation()),
    [purchaseOrderAppendRequest.path]: ok(null),
  });

  it("an append sends the draft's lines, then the quoted ones, with the draft's charges and note exactly as read", async () => {
    const requests = serveEntry(appendReplies());
    openForm(appendMember("po1", "EV1", "I1"));
    await screen.findByText("The draft's existing products are loaded first; this RFQ's products have been appended below. Review and save.");
    await waitFor(() => expect(cards()).toHaveLength(2));
    expect(screen.getByRole("separator")).toHaveTextContent("Appended from this RFQ");
    await press("Save");
    await waitFor(() => expect(location()).toBe("/procurement/purchase-orders/view/po1"));
    const [body] = sentTo(requests, "purchase-order/append-from-rfq");
    expect(body).toMatchObject({
      _id: "po1",
      poNumber: "PO/26/001",
      sourcingEventId: "EV1",
      vendorInvitationId: "I1",
      universalNote: "<p>Deliver to gate 2</p>",
    });
    expect(body.additionalCharges).toEqual(charges);
    expect(body.products.map((line: { _id?: string; pricePerUnit: number }) => [line._id, line.pricePerUnit])).toEqual([
      ["l1", 10],
      [undefined, 250],
    ]);
    expect(showToast).toHaveBeenCalledWith("Products appended to purchase order", { variant: "success" });
  });

  it("removing the draft's own lines hides the separator and keeps the appended ones", async () => {
    serveEntry(appendReplies());
    openForm(appendMember("po1", "EV1", "I1"));
    await waitFor(() => expect(cards()).toHaveLength(2));
    fireEvent.click(inCard(0).getByRole("button", { name: "Remove" }));
    fireEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(cards()).toHaveLength(1));
    expect(screen.queryByRole("separator")).toBeNull();
    expect(inCard(0).getByLabelText("Description")).toHaveValue("q-v1");
  });
});
