import { purchaseOrderSaveBody, purchaseOrderStatuses } from "@vornhal/model/records/purchaseOrderRecords";
import { poNumberPeekRequest } from "@vornhal/model/requests";
import { AxiosError } from "axios";
import { apiClient } from "@/core/service";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { formatCurrency } from "@/shared/format";
import { peekNextPoNumber } from "./poNumberPeek";
import { poRevisionText } from "./poRevisionText";
import { purchaseOrderStatusOf } from "./purchaseOrderStatus";
import { purchaseOrderSaveFields } from "./purchaseOrderSaveBody";
import { purchaseOrderViewTotals } from "./purchaseOrderTotals";

const PEEK = poNumberPeekRequest.path;
const ids = {
  supplier: "65a1c0de0000000000000011",
  contact: "65a1c0de0000000000000018",
  code: "65a1c0de0000000000000019",
  unit: "65a1c0de0000000000000004",
  make: "65a1c0de0000000000000007",
  head: "65a1c0de000000000000000b",
};

describe("purchase-order view totals", () => {
  it("adds the charges to the subtotal and each charge's own tax to the total", () => {
    const totals = purchaseOrderViewTotals([{ quantity: 1, pricePerUnit: 1000, taxRateInPercentage: 0 }], [{ amount: 100, taxRateInPercentage: 18 }]);
    expect(totals).toEqual({ subtotal: 1100, total: 1118 });
    expect([formatCurrency(totals.subtotal), formatCurrency(totals.total)]).toEqual(["₹1,100", "₹1,118"]);
  });

  it("takes each line's discount before its tax, and counts missing or unreadable values as 0", () => {
    const lines = [
      { quantity: 10, pricePerUnit: 100, discountInPercentage: 10, taxRateInPercentage: 18 },
      { quantity: "2", pricePerUnit: "50" },
      { quantity: null, pricePerUnit: 999, taxRateInPercentage: 28 },
    ];
    expect(purchaseOrderViewTotals(lines, [{ amount: "abc", taxRateInPercentage: 18 }, {}])).toEqual({ subtotal: 1000, total: 1162 });
    expect(purchaseOrderViewTotals(undefined, null)).toEqual({ subtotal: 0, total: 0 });
  });

  it("lowers both totals by a negative charge", () => {
    expect(purchaseOrderViewTotals([{ quantity: 1, pricePerUnit: 500 }], [{ amount: -50, taxRateInPercentage: 18 }])).toEqual({
      subtotal: 450,
      total: 441,
    });
  });
});

describe("purchase-order statuses", () => {
  it("labels and colours every status, warning for a partial arrival and danger for a cancellation", () => {
    expect(purchaseOrderStatuses.map((status) => Object.values(purchaseOrderStatusOf(status)))).toEqual([
      ["Draft", "default", "text-slate-600"],
      ["Sent", "accent", "text-blue-600"],
      ["Partially Arrived", "warning", "text-amber-600"],
      ["Arrived", "success", "text-emerald-600"],
      ["Cancelled", "danger", "text-rose-600"],
    ]);
    expect(purchaseOrderStatusOf("toString").label).toBe("toString");
    expect(purchaseOrderStatusOf(undefined)).toEqual({ label: "", color: "default", listTextClass: "text-slate-600" });
  });

  it("shows a revision only above 1", () => {
    expect([{ revision: 3 }, { revision: 2 }, { revision: 1 }, { revision: 0 }, { revision: "x" }, {}, null].map(poRevisionText)).toEqual([
      "Rev 3",
      "Rev 2",
      "",
      "",
      "",
      "",
      "",
    ]);
  });
});

describe("PO number peek", () => {
  const success = (data: unknown) => ({ status: 200, data: { success: true, data } });

  it.each([
    ["automatic numbering", success({ autoMode: true, previewed: "2026-0007" }), { autoMode: true, previewed: "2026-0007" }],
    ["manual numbering", success({ autoMode: false, previewed: "" }), { autoMode: false, previewed: "" }],
    ["a refusal", { status: 403, data: { success: false, message: "No" } }, { autoMode: false, previewed: "" }],
    ["a reply without success", success(null), { autoMode: false, previewed: "" }],
    ["an unreadable mode", success({ autoMode: "yes", previewed: "2026-0007" }), { autoMode: false, previewed: "" }],
    ["automatic numbering with the next number", success({ autoMode: true, previewed: "2026-0007" }), { autoMode: true, previewed: "2026-0007" }],
  ])("reads %s", async (_case, reply, expected) => {
    const requests = serveByPath({ [PEEK]: reply });
    expect(await peekNextPoNumber()).toEqual(expected);
    expect(requests).toEqual([{ url: PEEK, body: {} }]);
  });

  it("counts a network failure as manual numbering", async () => {
    apiClient.defaults.adapter = async (config) => {
      throw new AxiosError("Network Error", "ERR_NETWORK", config);
    };
    expect(await peekNextPoNumber()).toEqual({ autoMode: false, previewed: "" });
  });
});

describe("purchase-order save fields", () => {
  const formValues = {
    idOfSupplier: ids.supplier,
    idOfSupplierContactPerson: ids.contact,
    dateOfPo: 1_788_000_000_000,
    poNumber: "  PO/17 ",
    supplierQuotationNo: undefined,
    offerDate: null,
    attachments: ["ignored"],
    products: [
      {
        _id: "65a1c0de0000000000000f01",
        productCategory: ids.head,
        idOfProductCode: ids.code,
        make: [ids.make],
        unit: ids.unit,
        quantity: "12.5",
        pricePerUnit: "abc",
        hsnCode: "",
        discountInPercentage: undefined,
        taxRateInPercentage: 18,
        description: "<p>as loaded</p>",
        sourceEnquiryId: "65a1c0de0000000000000e01",
      },
      {
        productCategory: ids.head,
        idOfProductCode: ids.code,
        make: [],
        unit: ids.unit,
        quantity: 3,
        pricePerUnit: 10,
        hsnCode: 7307,
        discountInPercentage: 5,
        taxRateInPercentage: 12,
        description: "{}",
      },
    ],
  };

  it("trims the header, coerces the line numbers, drops the product head and takes the editors' HTML", () => {
    const fields = purchaseOrderSaveFields(formValues, [undefined, "<p>typed</p>"]);
    expect(fields).toMatchObject({ poNumber: "PO/17", supplierQuotationNo: "", offerDate: null });
    expect(
      fields.products.map((line) => [
        line.quantity,
        line.pricePerUnit,
        line.hsnCode,
        line.discountInPercentage,
        line.taxRateInPercentage,
        line.description,
      ]),
    ).toEqual([
      [12.5, 0, 0, 0, 18, "<p>as loaded</p>"],
      [3, 10, 7307, 5, 12, "<p>typed</p>"],
    ]);
    expect(fields.products.every((line) => !("productCategory" in line))).toBe(true);
    expect(fields.products[0]).toMatchObject({ _id: "65a1c0de0000000000000f01", sourceEnquiryId: "65a1c0de0000000000000e01", make: [ids.make] });
    // What the service validates the save with accepts it as it is.
    expect(purchaseOrderSaveBody.safeParse(fields).success).toBe(true);
  });

  it("is refused by the service's schema when a required choice is missing", () => {
    const fields = purchaseOrderSaveFields({
      ...formValues,
      idOfSupplierContactPerson: null,
      products: [{ ...formValues.products[1]!, quantity: "x" }],
    });
    const issues = purchaseOrderSaveBody.safeParse(fields).error?.issues.map((issue) => issue.path.join("."));
    expect(issues).toEqual(["idOfSupplierContactPerson", "products.0.quantity"]);
  });
});
