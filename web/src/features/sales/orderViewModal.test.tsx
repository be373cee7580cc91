import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { OrderViewModal } from "./OrderViewModal";
import { salesOrderReply } from "./orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const VIEW = "/api/v1/orders/view-one";
const order = salesOrderReply({
  _id: "o1",
  enquiryNo: "0915",
  isDelivered: false,
  universalNote: "<b>Deliver</b> to site",
  idOfCustomer: { _id: "c1", customerName: "Coastal Agro", gstNumber: "33AAA" },
  idOfContactPerson: null,
  po: { hasPoArrived: true, poNumber: "CAI/PO/42", poDate: 1790300000000, nameOfPoUploadedBy: "Admin", poDocumentIds: ["f1"], poDocumentsCount: 1 },
  products: [
    {
      _id: "l1",
      idOfProductCode: { _id: "k1", name: "MSP-25" },
      unit: { _id: "u1", shortform: "m", name: "Metre" },
      quantity: 40,
      deliveredQty: 25,
      pricePerUnit: 468.5,
      taxRateInPercentage: 18,
      description: '<p>Galvanised<img src="x" onerror="alert(1)"></p>',
    },
  ],
});

describe("order quick view", () => {
  it("shows the order's parties, PO and products, descriptions sanitised", async () => {
    serveByPath({ [VIEW]: { status: 200, data: { success: true, data: order } } });
    renderWithModalStack("/enquiry/edit/1", <OrderViewModal orderId="o1" close={vi.fn()} openFile={vi.fn()} />);
    expect(await screen.findByRole("heading", { name: "Coastal Agro" })).toBeInTheDocument();
    expect(screen.getByText("Enquiry ref: 0915")).toBeInTheDocument();
    expect(screen.getByText("Pending Delivery")).toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Purchase Order" })).getByRole("button", { name: "View PO" })).toBeInTheDocument();
    expect(screen.getByRole("region", { name: "Note" })).toHaveTextContent("<b>Deliver</b> to site");
    expect(screen.getByText("Products (1)")).toBeInTheDocument();
    expect(await screen.findByText("25/40")).toHaveAttribute("data-tone", "warning");
    expect(screen.queryByRole("columnheader", { name: "HSN" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: /expand/i }));
    const description = await screen.findByText("Galvanised");
    expect(description.innerHTML).not.toContain("onerror");
  });

  it("toasts the service's message when the order cannot be read", async () => {
    serveByPath({ [VIEW]: { status: 404, data: { success: false, message: "Order not found" } } });
    renderWithModalStack("/enquiry/edit/1", <OrderViewModal orderId="o1" close={vi.fn()} openFile={vi.fn()} />);
    await vi.waitFor(() => expect(showToast).toHaveBeenCalledWith("Order not found", { variant: "danger" }));
    expect(screen.getByText("Loading…")).toBeInTheDocument();
  });
});
