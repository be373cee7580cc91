import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { linkedPurchaseOrdersRequest } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { registerEnquiryProcurementModals } from "./registerEnquiryProcurementModals";

const LINKED = linkedPurchaseOrdersRequest.path;
const dateOfPo = new Date(2026, 2, 5, 12).getTime();
const placed = {
  _id: "po1",
  poNumber: "PO/0007",
  supplierName: "Deccan Steel",
  dateOfPo,
  currentStatus: "partiallyArrived",
  productCount: 5,
  enquiryProductCount: 2,
  totalAmount: 123456.5,
  enquiryProducts: [
    { productCodeName: "MSP-25", quantity: 2, pricePerUnit: 1500 },
    { productCodeName: "MSP-50", quantity: 1, pricePerUnit: 0 },
  ],
  enquirySubtotal: 3000,
};
const draft = {
  _id: "po2",
  poNumber: "",
  supplierName: "Supreme Metals",
  dateOfPo: null,
  currentStatus: "draft",
  productCount: 3,
  enquiryProductCount: 3,
  totalAmount: 0,
  enquiryProducts: [{ productCodeName: "GV-10", quantity: 4, pricePerUnit: 0 }],
  enquirySubtotal: 0,
};

const openLinked = (props: { orderId?: string; statuses?: string[]; title?: string } = {}) => {
  renderWithModalStack("/enquiry/view/enq");
  registerEnquiryProcurementModals();
  act(() => void openSourcingModal("LinkedPurchaseOrdersModal", { sourceEnquiryId: "enq", ...props }, { size: "2xl" }));
};
const rowOf = async (text: string) => (await screen.findByText(text)).closest("tr")!;

describe("purchase orders linked to an enquiry", () => {
  it("shows each order's number or Draft, its share of the enquiry, status, date and amount, and the enquiry's products", async () => {
    const requests = serveByPath({ [LINKED]: { status: 200, data: { success: true, data: [placed, draft] } } });
    openLinked({ orderId: "so1", statuses: ["draft", "sent"], title: "Draft Purchase Orders" });
    expect(await screen.findByRole("heading", { name: "Draft Purchase Orders" })).toBeInTheDocument();

    const order = await rowOf("PO/0007");
    expect(within(order).getByText("2 of 5")).toBeInTheDocument();
    expect(within(order).getByText("05/03/26")).toBeInTheDocument();
    expect(within(order).getByText("partiallyArrived")).toHaveAttribute("data-color", "warning");
    expect(within(order).getByText("₹1,23,456.5")).toBeInTheDocument();
    const draftRow = await rowOf("Draft");
    expect(within(draftRow).getByText("3")).toBeInTheDocument();
    expect(within(draftRow).getByText("draft")).toHaveAttribute("data-color", "default");
    expect(requests[0]!.body).toEqual({ sourceEnquiryId: "enq", orderId: "so1", statuses: ["draft", "sent"] });

    await userEvent.click(within(order).getByRole("button", { name: "Expand row" }));
    expect(await screen.findByText("Products from this enquiry")).toBeInTheDocument();
    expect(screen.getByText("2 × ₹1,500")).toBeInTheDocument();
    expect(screen.getByText("1 × ₹0")).toBeInTheDocument();
    expect(screen.getByText("Subtotal (this enquiry)").nextSibling).toHaveTextContent("₹3,000");
    await userEvent.click(within(draftRow).getByRole("button", { name: "Expand row" }));
    expect(await screen.findByText("4 × ₹0")).toBeInTheDocument();
  });

  it("asks without empty filters, and Open closes every modal on the way to the order", async () => {
    const requests = serveByPath({ [LINKED]: { status: 200, data: { success: true, data: [placed] } } });
    openLinked({ statuses: [] });
    expect(await screen.findByRole("heading", { name: "Purchase Orders Placed" })).toBeInTheDocument();
    await waitFor(() => expect(requests).toHaveLength(1));
    expect(requests[0]!.body).toEqual({ sourceEnquiryId: "enq" });
    await userEvent.click(within(await rowOf("PO/0007")).getByRole("button", { name: "Open" }));
    expect(screen.getByTestId("location")).toHaveTextContent("/procurement/purchase-orders/view/po1");
    await vi.waitFor(() => expect(screen.queryByRole("heading", { name: "Purchase Orders Placed" })).toBeNull());
  });

  it("shows nothing to list when the request fails", async () => {
    serveByPath({ [LINKED]: { status: 403, data: { success: false, message: "You do not have permission to do this." } } });
    openLinked();
    expect(await screen.findByText("No purchase orders to show.")).toBeInTheDocument();
  });
});
