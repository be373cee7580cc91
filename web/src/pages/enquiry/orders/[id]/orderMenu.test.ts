import { describe, expect, it } from "vitest";
import { orderMenuGroups, type MenuOrder } from "./orderMenu";

type Rights = Record<string, Record<string, boolean | undefined> | undefined>;

/** The menu as lines: "Group > Entry" inside a sub-menu, "Entry" for a plain one, "— Entry" after a separator. */
function menuLines(order: MenuOrder, permissions: Rights, pending = false): string[] {
  return orderMenuGroups(order, permissions, pending).flatMap((group) =>
    group.entries.map((entry) => {
      const place = group.title ? `${group.title} > ` : group.inline ? "" : "— ";
      return `${place}${entry.title}${entry.marked ? " •" : ""}`;
    }),
  );
}

const pending: MenuOrder = {
  enquiryId: "e1",
  originalEnquiryId: "e1",
  isDelivered: false,
  products: [{ quantity: 5, deliveredQty: 3 }],
};
const delivered: MenuOrder = { ...pending, isDelivered: true, products: [{ quantity: 5, deliveredQty: 5 }] };
const DISPATCHER: Rights = { delivery: { generateDeliverStockRequest: true, generateReturnStockRequest: true, seeDeliveryHistory: true } };

describe("the order menu", () => {
  it("lists every entry in the fixed order for an administrator, with sub-menus and the delete entry last", () => {
    const order: MenuOrder = { ...pending, hasUniversalNote: true, attachmentsCount: 2 };
    expect(menuLines(order, { admin: { isAdmin: true } })).toEqual([
      "Copy Order",
      "Universal Notes",
      "Delivery > Upload Delivery",
      "Delivery > View Delivery History",
      "Delivery > Return Entry",
      "Delivery > Attach Delivery Note",
      "Attachments > Quotation Attachments",
      "Attachments > Additional Attachments",
      "Procurement > Add To RFQ Cart",
      "Procurement > Generate Purchase Order",
      "Procurement > Supplier Quoted Prices",
      "Procurement > Supplier POs Placed",
      "Procurement > Show Draft POs",
      "Logs > Mail History",
      "Logs > Edit History",
      "— Delete Order",
    ]);
  });

  it.each([
    {
      name: "a fully delivered order hides Upload Delivery but keeps Return Entry",
      order: delivered,
      permissions: DISPATCHER,
      has: ["Delivery > View Delivery History", "Delivery > Return Entry"],
      lacks: ["Delivery > Upload Delivery"],
    },
    {
      name: "lines all delivered count as delivered even before the order's flag is set",
      order: { ...delivered, isDelivered: false },
      permissions: DISPATCHER,
      has: ["Delivery > Return Entry"],
      lacks: ["Delivery > Upload Delivery"],
    },
    {
      name: "a lone return right gives Return Entry as a plain entry",
      order: pending,
      permissions: { delivery: { generateReturnStockRequest: true } },
      has: ["Return Entry"],
      lacks: ["Delivery > Return Entry"],
    },
    {
      name: "an order not from an enquiry offers no supplier comparison and no linked POs",
      order: { ...pending, originalEnquiryId: undefined },
      permissions: { procurement: { addToCart: true, viewAlreadyPlacedEnquiries: true, viewAlreadyPlacedPurchaseOrders: true } },
      has: ["Add To RFQ Cart"],
      lacks: ["Procurement > Supplier Quoted Prices", "Supplier Quoted Prices", "Supplier POs Placed", "Show Draft POs"],
    },
    {
      name: "universal notes and quotation attachments need something to show",
      order: { ...pending, hasUniversalNote: false, attachmentsCount: 0 },
      permissions: { sales: { viewSalesOrderUniversalNote: true, viewQutationAttachments: true, viewAdditionalAttachments: true } },
      has: ["Additional Attachments"],
      lacks: ["Universal Notes", "Quotation Attachments"],
    },
    {
      name: "deleting needs its own right",
      order: pending,
      permissions: { sales: { viewSalesOrders: true, viewDeletedOrders: true } },
      has: ["Logs > Mail History", "Logs > Edit History"],
      lacks: ["— Delete Order"],
    },
  ])("$name", ({ order, permissions, has, lacks }) => {
    const lines = menuLines(order, permissions);
    for (const line of has) expect(lines).toContain(line);
    for (const line of lacks) expect(lines).not.toContain(line);
  });

  it("leaves out a group with no entry, and offers nothing to a user without rights on an order without an enquiry", () => {
    expect(orderMenuGroups({ products: [] }, {})).toEqual([]);
  });

  it("marks pending deliveries on the Delivery group and on View Delivery History", () => {
    const groups = orderMenuGroups(pending, DISPATCHER, true);
    const delivery = groups.find((group) => group.title === "Delivery");
    expect(delivery?.marked).toBe(true);
    expect(delivery?.entries.filter((entry) => entry.marked).map((entry) => entry.title)).toEqual(["View Delivery History"]);
    expect(menuLines({ ...pending, enquiryId: undefined }, { delivery: { seeDeliveryHistory: true } }, true)).toEqual(["View Delivery History •"]);
  });

  it("describes Additional Attachments by whether the user may change them", () => {
    const description = (sales: Record<string, boolean>) =>
      orderMenuGroups(pending, { sales: { viewAdditionalAttachments: true, ...sales } })
        .flatMap((group) => group.entries)
        .find((entry) => entry.id === "additional-attachments")?.description;
    expect(description({})).toBe("View documents linked to this order");
    expect(description({ deleteAdditionalAttachments: true })).toBe("Attach, view or remove order documents");
  });
});
