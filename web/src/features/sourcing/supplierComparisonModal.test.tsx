import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { supplierComparisonRequest, type ComparedLine, type ComparedSupplier } from "@vornhal/model/requests";
import { apiClient } from "@/core/service/apiClient";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { comparedLine, comparedSupplier } from "./supplierComparison.testing";
import { SupplierComparisonModal } from "./SupplierComparisonModal";

const COMPARISON = supplierComparisonRequest.path;
const lines = [
  { _id: "l1", nameOfProductCode: "MSP-25", idOfProductCode: "c1" },
  { _id: "l2", nameOfProductCode: null, idOfProductCode: "c2" },
];
const supplier = (invitationId: string, supplierName: string, fields: Partial<ComparedSupplier>) =>
  comparedSupplier({ invitationId, eventId: "e1", supplierName, status: "quoted", ...fields });
const pipe = (suppliers: ComparedSupplier[]) =>
  comparedLine({
    productCodeName: "MSP-25",
    productHeadName: "MS Pipes",
    quantity: 4,
    unitName: "pc",
    sourceEnquiryProductOid: "l1",
    productCodeId: "c1",
    suppliers,
  });
const reply = (products: ComparedLine[]) => ({ status: 200, data: { success: true, data: { products } } });

const open = (props: { sourceEnquiryProductOid?: string } = {}) =>
  renderWithModalStack("/enquiry/view/enq", <SupplierComparisonModal sourceEnquiryId="enq" products={lines} res={vi.fn()} {...props} />);
const rowOf = async (name: string) => (await screen.findByText(name)).closest("tr")!;

describe("supplier comparison of an enquiry", () => {
  it("shows every supplier's quote, marks the cheapest net rate and opens the vendor", async () => {
    const requests = serveByPath({
      [COMPARISON]: reply([
        pipe([
          supplier("i1", "Deccan Steel", { contactPersonName: "Ravi", rate: 100000, taxRatePercent: 18, discountPercent: 0, totalInclTax: 472000 }),
          supplier("i2", "Supreme Metals", { rate: 90000, taxRatePercent: 18, discountPercent: null, totalInclTax: 424800 }),
          supplier("i3", "Eastern Pumps", { status: "no-bid" }),
          supplier("i4", "Jindal Traders", { status: "pending" }),
        ]),
      ]),
    });
    open();
    const cheapest = await rowOf("Deccan Steel");
    expect(within(cheapest).getByText("₹4,72,000")).toHaveAttribute("data-lowest", "true");
    expect(within(cheapest).getByText("₹1,00,000")).toBeInTheDocument();
    expect(within(cheapest).getByText("MS Pipes · qty 4 pc")).toBeInTheDocument();
    expect(within(await rowOf("Supreme Metals")).getByText("₹4,24,800")).not.toHaveAttribute("data-lowest");
    expect(within(await rowOf("Eastern Pumps")).getByText("No Bid")).toBeInTheDocument();
    expect(within(await rowOf("Jindal Traders")).getByText("Awaiting Quote")).toBeInTheDocument();
    expect(requests[0]!.body).toEqual({ sourceEnquiryId: "enq", sourceEnquiryProductOid: null });

    await userEvent.click(within(cheapest).getByRole("button", { name: "View" }));
    expect(screen.getByTestId("location")).toHaveTextContent("/procurement/event/e1/vendor/i1");
  });

  it("marks the cheapest supplier of each product, not one across all products", async () => {
    const product = (code: string, suppliers: ComparedSupplier[]) => ({
      ...pipe(suppliers),
      productCodeName: code,
      sourceEnquiryProductOid: code,
      productCodeId: code,
    });
    const quote = (invitationId: string, name: string, rate: number) =>
      supplier(invitationId, name, { rate, taxRatePercent: 0, discountPercent: 0, totalInclTax: rate * 4 });
    serveByPath({
      [COMPARISON]: reply([
        product("A", [quote("a1", "A at 100", 100), quote("a2", "A at 120", 120)]),
        product("B", [quote("b1", "B at 500", 500), quote("b2", "B at 450", 450)]),
      ]),
    });
    open();
    const marked = async ([name, total]: [string, string]) =>
      within(await rowOf(name))
        .getByText(total)
        .hasAttribute("data-lowest");
    const rows: Array<[string, string]> = [
      ["A at 100", "₹400"],
      ["A at 120", "₹480"],
      ["B at 500", "₹2,000"],
      ["B at 450", "₹1,800"],
    ];
    expect(await Promise.all(rows.map(marked))).toEqual([true, false, false, true]);
  });

  it("starts on the given line, names a line without a code name by its code, and asks again on a new choice", async () => {
    const requests = serveByPath({ [COMPARISON]: reply([]) });
    open({ sourceEnquiryProductOid: "l1" });
    expect(await screen.findByText("No suppliers were invited for products from this enquiry.")).toBeInTheDocument();
    const select = screen.getByLabelText("Product");
    expect(
      within(select)
        .getAllByRole("option")
        .map((option) => option.textContent),
    ).toEqual(["All Products", "MSP-25", "c2"]);
    await userEvent.selectOptions(select, "c2");
    await screen.findByText("No suppliers were invited for products from this enquiry.");
    expect(requests.map((request) => request.body.sourceEnquiryProductOid)).toEqual(["l1", "l2"]);
  });

  it("drops the reply to an earlier choice that arrives after the newer one", async () => {
    const held: Array<{ line: string | null; answer: (products: object[]) => void }> = [];
    apiClient.defaults.adapter = (config) =>
      new Promise((resolve) => {
        const body = JSON.parse(String(config.data));
        held.push({
          line: body.sourceEnquiryProductOid,
          answer: (products) => resolve({ data: { success: true, data: { products } }, status: 200, statusText: "OK", headers: {}, config }),
        });
      });
    open();
    await vi.waitFor(() => expect(held).toHaveLength(1));
    await userEvent.selectOptions(screen.getByLabelText("Product"), "MSP-25");
    await vi.waitFor(() => expect(held).toHaveLength(2));

    held[1]!.answer([pipe([supplier("i1", "Deccan Steel", { rate: 1, taxRatePercent: 0, discountPercent: 0, totalInclTax: 1 })])]);
    await screen.findByText("Deccan Steel");
    held[0]!.answer([pipe([supplier("i9", "Stale Supplier", { rate: 1, taxRatePercent: 0, discountPercent: 0, totalInclTax: 1 })])]);
    await new Promise((settle) => setTimeout(settle, 20));
    expect(screen.queryByText("Stale Supplier")).toBeNull();
    expect(screen.getByText("Deccan Steel")).toBeInTheDocument();
  });
});
