import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { supplierComparisonRequest, type ComparedSupplier } from "@vornhal/model/requests";
import { comparedLine, comparedSupplier } from "@/features/sourcing/supplierComparison.testing";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { LineSupplierComparisonModal } from "./LineSupplierComparisonModal";

const COMPARISON = supplierComparisonRequest.path;

const quoted = comparedSupplier({
  invitationId: "i1",
  eventId: "e1",
  supplierName: "Deccan Steel",
  contactPersonName: "Ravi",
  status: "quoted",
  rate: 100,
  taxRatePercent: 18,
  discountPercent: 0,
  totalInclTax: 590,
});
// Cheaper on paper, but it declined: it must never count as the lowest landed cost.
const declined = comparedSupplier({
  invitationId: "i2",
  eventId: "e1",
  supplierName: "Eastern Pumps",
  status: "no-bid",
  rate: 10,
  taxRatePercent: 0,
  discountPercent: 0,
  totalInclTax: 10,
});
const waiting = comparedSupplier({ invitationId: "i3", eventId: "e1", supplierName: "Jindal Traders", status: "pending" });
const dearer = { ...quoted, invitationId: "i4", supplierName: "Supreme Metals", rate: 120, discountPercent: 5, totalInclTax: 672.6 };

function openComparison(suppliers: ComparedSupplier[]) {
  const requests = serveByPath({
    [COMPARISON]: {
      status: 200,
      data: {
        success: true,
        data: { products: [comparedLine({ productCodeName: "MSP-25", productHeadName: "MS Pipes", quantity: 5, unitName: "pc", suppliers })] },
      },
    },
  });
  const applyRate = vi.fn();
  const close = vi.fn();
  renderWithModalStack(
    "/enquiry/edit/1",
    <LineSupplierComparisonModal sourceEnquiryId="enq" sourceEnquiryProductOid="line" idOfProductCode="code" applyRate={applyRate} close={close} />,
  );
  return { requests, applyRate, close };
}

const rowOf = async (supplier: string) => (await screen.findByText(supplier)).closest("tr")!;

describe("supplier comparison of a line", () => {
  it("marks the lowest landed cost among quoted suppliers only, and names each status", async () => {
    const { requests } = openComparison([quoted, declined, waiting, dearer]);
    expect(within(await rowOf("Eastern Pumps")).getByText("No Bid")).toBeInTheDocument();
    expect(within(await rowOf("Jindal Traders")).getByText("Awaiting Quote")).toBeInTheDocument();
    expect(within(await rowOf("Deccan Steel")).getByText("₹590.00")).toHaveAttribute("data-tone", "success");
    expect(within(await rowOf("Supreme Metals")).getByText("₹672.60")).not.toHaveAttribute("data-tone");
    expect(within(await rowOf("Supreme Metals")).getByText("5%")).toBeInTheDocument();
    expect(within(await rowOf("Deccan Steel")).getAllByText("—").length).toBeGreaterThan(0);
    expect(requests[0]!.body).toEqual({ sourceEnquiryId: "enq", sourceEnquiryProductOid: "line", idOfProductCode: "code" });
  });

  it("derives the selling rate and profit from a margin, and applies the rate", async () => {
    const { applyRate, close } = openComparison([quoted, waiting]);
    await rowOf("Deccan Steel");
    expect(screen.queryByRole("columnheader", { name: "Your Rate" })).toBeNull();
    expect(screen.queryByRole("columnheader", { name: "Profit / pc" })).toBeNull();

    await userEvent.type(screen.getByLabelText("Profit Margin %"), "10");
    const row = await rowOf("Deccan Steel");
    expect(within(row).getByText("₹10.00")).toBeInTheDocument();
    expect(within(row).getByText("₹50.00")).toBeInTheDocument();
    expect(within(await rowOf("Jindal Traders")).queryByRole("button", { name: "₹110.00" })).toBeNull();
    await userEvent.click(within(row).getByRole("button", { name: "₹110.00" }));
    expect(applyRate).toHaveBeenCalledWith(110);
    expect(close).toHaveBeenCalled();
  });

  it("says so when no supplier was invited", async () => {
    openComparison([]);
    expect(await screen.findByText("No suppliers were invited for this product.")).toBeInTheDocument();
  });

  it("shows the empty text when the request fails", async () => {
    serveByPath({});
    renderWithModalStack(
      "/enquiry/edit/1",
      <LineSupplierComparisonModal sourceEnquiryId="enq" sourceEnquiryProductOid="line" idOfProductCode="code" applyRate={vi.fn()} close={vi.fn()} />,
    );
    expect(await screen.findByText("No suppliers were invited for this product.")).toBeInTheDocument();
  });
});
