import { fireEvent, screen, waitFor } from "@testing-library/react";
import { showToast } from "@/shared/kit/showToast";
import { CODE_B, HEAD, ok, openPage, location, serveCart, sentTo } from "../shared/cart-entry/cartEntry.testing";
import { salesOrderReply } from "@/features/sales/orderReplies.testing";
import OrderAddToCartPage from "./OrderAddToCartPage";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../shared/cart-entry/cartEntry.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../shared/cart-entry/cartEntry.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/cart-entry/cartEntry.testing")).fakePickersModule(original));

const order = (patch: Parameters<typeof salesOrderReply>[0] = {}) =>
  ok(
    salesOrderReply({
      _id: "o1",
      idOfCustomer: { _id: "c1", customerName: "Bharat Engineering" },
      originalEnquiryId: "e9",
      products: [
        {
          _id: "ol1",
          idOfProductCode: { _id: CODE_B, name: "PVC Elbow 25" },
          quantity: 40,
          description: "<p>From the order</p>",
          hsnCode: 3917.0,
          make: [{ _id: "m1", name: "Finolex" }],
          sourceEnquiryProductOid: "el1",
        },
      ],
      ...patch,
    }),
  );

const openOrder = () => openPage("/procurement/order-add/o1", "/procurement/order-add/:orderId", OrderAddToCartPage);

beforeEach(() => vi.mocked(showToast).mockClear());

describe("add an order to the cart", () => {
  it("takes the head from the line's code and HSN and description from the order line, and sends the order's enquiry as the origin", async () => {
    const requests = serveCart({ "/api/v1/orders/view-one": order({}) });
    openOrder();
    expect(await screen.findByText("Bharat Engineering · product 1 of 1")).toBeInTheDocument();
    await waitFor(() => expect(screen.getByLabelText("Select Product Head")).toHaveValue(HEAD));
    expect(sentTo(requests, "orders/view-one")).toEqual([{ orderId: "o1" }]);
    expect(sentTo(requests, "records/product-code/view")).toEqual([{ type: "id", value: CODE_B, neededFields: "head" }]);
    expect(screen.getByLabelText("Description")).toHaveValue("<p>From the order</p>");
    expect(screen.getByPlaceholderText("—")).toHaveValue("3917");

    fireEvent.click(await screen.findByRole("checkbox", { name: "Tick Deccan Steel" }));
    await waitFor(() => expect(screen.getByRole("checkbox", { name: "Tick Deccan Steel" })).toBeChecked());
    fireEvent.click(screen.getByRole("button", { name: "Add And Go to Cart" }));
    await waitFor(() => expect(location()).toBe("/procurement/cart"));
    const [sent] = sentTo(requests, "procurement/cart/add-line");
    expect(sent).toMatchObject({
      idOfProductCode: CODE_B,
      makes: ["m1"],
      quantity: 40,
      hsnCode: 3917,
      sourceEnquiryId: "e9",
      sourceEnquiryProductOid: "el1",
    });
    expect(sent).not.toHaveProperty("sourceProductIndex");
  });

  it.each([
    [
      "without a source enquiry",
      order({ originalEnquiryId: null }),
      "This order has no source enquiry — RFQ Cart from this order isn't supported.",
      "/enquiry/orders/o1",
    ],
    ["without products", order({ products: [] }), "Order has no products to source", "/procurement/cart"],
    [
      "that cannot be read",
      { status: 404, data: { success: false, message: "Order not found" } },
      "Failed to load order",
      "/procurement/order-add/o1",
    ],
  ])("an order %s is told and sent on", async (_label, reply, message, path) => {
    const requests = serveCart({ "/api/v1/orders/view-one": reply });
    openOrder();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(message, { variant: "danger" }));
    expect(location()).toBe(path);
    expect(sentTo(requests, "procurement/cart/add-line")).toEqual([]);
    expect(screen.queryByRole("button", { name: /^Add/ })).toBeNull();
  });
});
