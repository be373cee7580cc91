// The list pages the list benchmark times: where each is reached, the request that fills its list
// (its declaration, so the path is the one the client sends), and the table its rows are drawn in.
import { enquiryBankAddress } from "@vornhal/model/records/enquiryQuery";
import {
  deliveryEntryListRequest,
  enquiryViewRequest,
  eventListRequest,
  followUpListRequest,
  orderListRequest,
  orderViewDeletedRequest,
  poFollowUpListRequest,
  purchaseOrderListRequest,
  recordViewRequest,
  vendorFollowUpListRequest,
  whereUsedDetailsRequest,
} from "@vornhal/model/requests";

const dataTable = (id) => `[data-table-id="${id}"]`;

// Where the purchase-order list keeps the status it opens with (its defaults store).
const PURCHASE_ORDER_DEFAULTS_KEY = "purchase-order-defaults";

const DESK = "/inventory/delivery-recipt";
const codesOfHead = (headId) => `/data-entry/products/product-code/${encodeURIComponent(headId)}`;

/** The deleted orders open from the orders page's menu: timed from the menu entry's click. */
const openDeletedOrders = {
  ready: async (page) => {
    await page.getByRole("button", { name: "Orders menu" }).click();
    await page.getByText("View Deleted Orders").waitFor();
  },
  act: (page) => page.getByText("View Deleted Orders").click(),
};

/**
 * The where-used list opens when a referenced product code is deleted and the service refuses:
 * timed from the confirming click to the first referencing record listed. Nothing is deleted.
 */
const openWhereUsedOfCode = (codeName) => ({
  ready: async (page) => {
    const row = page
      .locator(`${dataTable("product-code-display")} tbody tr`)
      .filter({ has: page.getByRole("cell", { name: codeName, exact: true }) });
    await row.getByRole("button", { name: "Delete" }).click();
    await page.getByRole("button", { name: "Delete", exact: true }).last().waitFor();
  },
  act: (page) => page.getByRole("button", { name: "Delete", exact: true }).last().click(),
});

/**
 * Every list page with `picked` (listLookups.mjs): { name, address, request, table, menu?, open?, storage? }.
 * `menu` is the page's entry in the navigation, [group, entry], which a user clicks to go there; a
 * page without one is reached through the client's router. `open` reaches a list shown in a dialog
 * after the page is there; `storage` is the local storage the client starts with (every key of
 * STORAGE_KEYS not given is removed).
 */
export function listPages(picked) {
  return [
    { name: "Enquiry Bank", address: "/enquiry", menu: ["Sales", "View"], request: enquiryViewRequest, table: dataTable("enquiry-table") },
    { name: "Orders", address: "/enquiry/orders", menu: ["Sales", "Orders"], request: orderListRequest, table: dataTable("orders-table") },
    {
      name: "Deleted orders",
      address: "/enquiry/orders",
      request: orderViewDeletedRequest,
      table: dataTable("deleted-orders-table"),
      open: openDeletedOrders,
    },
    {
      name: "Delivery desk: pending",
      address: DESK,
      menu: ["Inventory", "Delivery Receipt"],
      request: orderListRequest,
      table: dataTable("delivery-pending-table"),
    },
    {
      name: "Delivery desk: approvals",
      address: `${DESK}?tab=pending-approvals`,
      request: deliveryEntryListRequest,
      table: dataTable("delivery-pending-approvals-table"),
    },
    {
      name: "Delivery desk: history",
      address: `${DESK}?tab=approvals`,
      request: deliveryEntryListRequest,
      table: dataTable("delivery-approvals-table"),
    },
    {
      name: "Procurement enquiries",
      address: "/procurement/enquiries",
      menu: ["Procurement", "Enquiries"],
      request: eventListRequest,
      table: dataTable("procurement-enquiries"),
    },
    {
      name: "Purchase orders",
      address: "/procurement/purchase-orders",
      menu: ["Procurement", "Purchase Orders"],
      request: purchaseOrderListRequest,
      table: dataTable("procurement-purchase-orders"),
    },
    { name: "Customer follow-up", address: "/enquiry/follow-up", request: followUpListRequest, table: dataTable("followup-table") },
    { name: "Vendor follow-up", address: "/procurement/follow-up", request: vendorFollowUpListRequest, table: dataTable("vendor-followup-table") },
    { name: "PO follow-up", address: "/procurement/po-follow-up", request: poFollowUpListRequest, table: dataTable("po-followup-table") },
    {
      name: "Product heads",
      address: "/data-entry/products",
      menu: ["Data Entry", "Products"],
      request: recordViewRequest("product-head"),
      table: dataTable("product-head-table"),
    },
    {
      name: "Product codes",
      address: codesOfHead(picked.headId),
      request: recordViewRequest("product-code"),
      table: dataTable("product-code-display"),
    },
    {
      name: "Customers",
      address: "/data-entry/customers",
      menu: ["Data Entry", "Customers"],
      request: recordViewRequest("customer"),
      table: dataTable("customer-table"),
    },
    {
      name: "Suppliers",
      address: "/data-entry/suppliers",
      menu: ["Data Entry", "Suppliers"],
      request: recordViewRequest("supplier"),
      table: dataTable("supplier-table"),
    },
    {
      name: "Where-used of a code",
      address: `${codesOfHead(picked.headId)}?search=${encodeURIComponent(picked.codeName)}`,
      request: whereUsedDetailsRequest,
      table: '[data-testid="where-used-modal"]',
      open: openWhereUsedOfCode(picked.codeName),
    },
    {
      name: "Enquiry Bank: customer + dates",
      address: enquiryBankAddress({ customerId: picked.customerId, startEnquiryDate: picked.enquiryFrom, endEnquiryDate: picked.enquiryTo }),
      request: enquiryViewRequest,
      table: dataTable("enquiry-table"),
    },
    {
      name: "Purchase orders: one status",
      address: "/procurement/purchase-orders",
      menu: ["Procurement", "Purchase Orders"],
      request: purchaseOrderListRequest,
      table: dataTable("procurement-purchase-orders"),
      storage: { [PURCHASE_ORDER_DEFAULTS_KEY]: JSON.stringify({ state: { defaultStatus: picked.purchaseOrderStatus }, version: 0 }) },
    },
    {
      name: "Delivery history: one code",
      address: `${DESK}?tab=approvals&code=${encodeURIComponent(picked.codeId)}`,
      request: deliveryEntryListRequest,
      table: dataTable("delivery-approvals-table"),
    },
  ];
}

/** The local storage keys a case may set; each page opens without those it does not set. */
export const STORAGE_KEYS = [PURCHASE_ORDER_DEFAULTS_KEY];
