import { enquiryDraftDeleteRequest, enquiryDraftViewRequest, enquiryLineProductRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { recordViewRequest } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import { AdditionalChargesViewTable, type ViewedCharge } from "./AdditionalChargesViewTable";
import { CustomerHoverCard } from "./CustomerHoverCard";
import { DraftsModal } from "./DraftsModal";
import { productRender } from "./ProductCard";
import { ProductHoverTooltip } from "./ProductHoverTooltip";
import { pageToShow } from "./useDraftPages";

const listed = (data: unknown, extra: Record<string, unknown> = {}) => ({ status: 200, data: { success: true, data, ...extra } });

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  localStorage.clear();
});

describe("CustomerHoverCard", () => {
  it("cuts a 31-character name to its first 30 and an ellipsis, and shows the customer's GST number on hover", async () => {
    const requests = serveByPath({
      [recordViewRequest("customer").path]: listed({ _id: "c1", customerName: "Aarav", gstNumber: "27AABCA1234F1Z5" }),
    });
    const name = "Aarav Engineering Works Pvt Ltd";
    expect(name).toHaveLength(31);
    render(<CustomerHoverCard id="c1" name={name} />);
    expect(screen.getByText(`${name.slice(0, 30)}…`)).toBeInTheDocument();

    fireEvent.mouseEnter(screen.getByRole("button", { name: "Customer details" }));
    const card = await screen.findByRole("dialog", { name: "Customer details" });
    await within(card).findByText("27AABCA1234F1Z5");
    expect(requests[0]!.body).toEqual({ type: "id", value: "c1" });
  });
});

describe("AdditionalChargesViewTable", () => {
  const headers = () => screen.getAllByRole("columnheader").map((cell) => cell.textContent);
  const freight: ViewedCharge = { _id: "1", title: "Freight", amount: 500, taxRateInPercentage: 18, remark: "" };
  const rebate: ViewedCharge = { _id: "2", title: "Rebate", amount: -100, taxRateInPercentage: 0, remark: "Loyalty" };

  it.each([
    ["an enquiry's charges", [freight, rebate], ["Remark"], ["Order Remark", "Receipt Remark"]],
    ["a receipt's charges with parent remarks", [{ ...freight, parentRemark: "As per PO" }, rebate], ["Order Remark", "Receipt Remark"], ["Remark"]],
  ])("labels the remark columns of %s", (_case, charges, shown, absent) => {
    render(<AdditionalChargesViewTable charges={charges} />);
    for (const label of shown) expect(headers()).toContain(label);
    for (const label of absent) expect(headers()).not.toContain(label);
  });

  it("totals each charge with its tax and all of them, and shows nothing without charges", () => {
    const { container, rerender } = render(<AdditionalChargesViewTable charges={[freight, rebate]} />);
    expect(screen.getByText("₹590")).toBeInTheDocument();
    expect(screen.getByText("Total (incl. tax):", { exact: false })).toHaveTextContent("Total (incl. tax): ₹490");
    rerender(<AdditionalChargesViewTable charges={[]} />);
    expect(container).toBeEmptyDOMElement();
  });
});

describe("descriptions from outside", () => {
  const hostile =
    '<p>Pipe</p><img src="x" onerror="window.__pwned = true"><script>window.__pwned = true</script><a href="javascript:alert(1)">link</a>';

  it.each([
    [
      "the product card of a line",
      () => {
        serveByPath({
          [enquiryLineProductRequest.path]: listed({
            productHead: "MS Pipes",
            productHeadId: "h1",
            productDescription: "",
            customDescription: hostile,
            HSNCode: 7306,
            make: ["Tata Steel"],
          }),
        });
        render(productRender({ productId: "l1", productName: "MSP-25NB", universalProductId: "p1" }));
      },
    ],
    [
      "the product tooltip",
      () => render(<ProductHoverTooltip name="MSP-25NB" description={hostile} quantity={10} unit="Metre" pricePerUnit={125000} />),
    ],
  ])("render inert in %s", async (_case, show) => {
    show();
    fireEvent.mouseEnter(screen.getByRole("button", { name: "Product details" }));
    const card = await screen.findByRole("dialog", { name: "Product details" });
    await within(card).findByText("Pipe");
    expect(card.querySelector("script")).toBeNull();
    expect(card.querySelector("img")?.getAttribute("onerror")).toBeNull();
    expect(within(card).getByText("link").getAttribute("href")).toBeNull();
    await new Promise((settle) => setTimeout(settle, 20));
    expect((window as { __pwned?: boolean }).__pwned).toBeUndefined();
  });
});

describe("DraftsModal", () => {
  const draft = (n: number) => ({
    _id: `d${n}`,
    nameOfCustomer: `Customer ${n}`,
    products: [{ nameOfProductCode: "MSP-25NB", quantity: 10, nameOfUnit: "Metre" }],
    createdAt: "2026-04-01T06:30:00.000Z",
    nameOfCreatedBy: "Sneha Kulkarni",
    nameOfUpdatedBy: "Firm Administrator",
  });

  /** A stand-in list of `count` drafts that deletes for real. */
  function serveDrafts(count: number) {
    let drafts = Array.from({ length: count }, (_, index) => draft(index + 1));
    return serveByPath({
      [enquiryDraftViewRequest.path]: (body: RequestBody) => listed(drafts.slice(body.index.start, body.index.end), { totalCount: drafts.length }),
      [enquiryDraftDeleteRequest.path]: (body: RequestBody) => {
        drafts = drafts.filter((one) => one._id !== body._id);
        return listed({ _id: body._id }, { message: "Draft deleted" });
      },
    });
  }

  async function deleteOnlyDraftShown(customer: string) {
    fireEvent.click(await screen.findByRole("button", { name: "Delete draft" }));
    await screen.findByText(`Are you sure you want to delete this draft for ${customer}? This cannot be undone.`);
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
  }

  it("shows the page before when the only draft of the last page is deleted", async () => {
    const requests = serveDrafts(21);
    renderWithModalStack("/enquiry", <DraftsModal />);
    await screen.findByText("Customer 1");
    expect(screen.getAllByText("SNEHA KULKARNI")).toHaveLength(20);
    fireEvent.click(screen.getByRole("button", { name: "2" }));
    await screen.findByText("Customer 21");

    await deleteOnlyDraftShown("Customer 21");
    await screen.findByText("Customer 20");
    expect(screen.queryByText("No drafts saved yet")).not.toBeInTheDocument();
    expect(screen.queryByRole("navigation", { name: "Pagination" })).not.toBeInTheDocument();
    expect(requests.filter((request) => request.url.endsWith("/delete")).map((request) => request.body)).toEqual([{ _id: "d21" }]);
  });

  it("continues a draft at its own address, closing the modal", async () => {
    serveDrafts(1);
    renderWithModalStack("/enquiry", <DraftsModal />);
    await screen.findByText("Customer 1");
    fireEvent.click(screen.getByRole("button", { name: "Continue" }));
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/enquiry/draft/continue/d1"));
  });

  it("says so when the last draft is gone", async () => {
    serveDrafts(1);
    renderWithModalStack("/enquiry", <DraftsModal />);
    await deleteOnlyDraftShown("Customer 1");
    await screen.findByText("No drafts saved yet");
  });

  it.each([
    [2, 0, 20, 1],
    [3, 0, 40, 2],
    [3, 0, 20, 1],
    [1, 0, 0, 1],
    [2, 0, 0, 2],
    [2, 5, 25, 2],
  ])("on page %i with %i rows of %i drafts shows page %i", (page, rows, total, shown) => {
    expect(pageToShow(page, rows, total)).toBe(shown);
  });
});
