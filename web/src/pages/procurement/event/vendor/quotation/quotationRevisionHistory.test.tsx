import { fireEvent, render, screen, within } from "@testing-library/react";
import { QuotationRevisionHistory } from "./QuotationRevisionHistory";

const line = (patch: object = {}) => ({ lineItemId: "l1", rate: 120, taxRatePercent: 18, discountPercent: 2, remarks: "", isNoBid: false, ...patch });
const PORTAL = {
  submittedAt: Date.UTC(2026, 0, 5, 6),
  submittedVia: "token" as const,
  quotationNo: "P-1",
  attachments: [],
  lines: [line({ isNoBid: true, rate: 0 })],
};
const STAFF = {
  submittedAt: Date.UTC(2026, 0, 9, 6),
  submittedVia: "staff" as const,
  submittedByName: "Firm Administrator",
  quotationNo: "S-2",
  notes: "Freight extra.",
  attachments: ["f1", "f2"],
  lines: [line()],
};

const rows = () => screen.getAllByRole("listitem");

describe("quotation history", () => {
  it("numbers versions newest first and shows one at a time with its lines", () => {
    render(
      <QuotationRevisionHistory
        history={[PORTAL]}
        currentQuotation={STAFF}
        products={[{ _id: "l1", productCodeName: "MSP-25" }]}
        onClose={() => {}}
      />,
    );
    expect(screen.getByText("2 versions")).toBeInTheDocument();
    const [newest, oldest] = rows();
    expect(newest).toHaveTextContent("Version 2");
    expect(within(newest!).getByText("Current")).toBeInTheDocument();
    expect(newest).toHaveTextContent("· Via Staff (Firm Administrator)");
    expect(within(oldest!).getByText("Portal")).toBeInTheDocument();
    expect(oldest).toHaveTextContent("Version 1");
    expect(oldest).toHaveTextContent("Supplier Portal");
    expect(within(oldest!).queryByText("Current")).toBeNull();

    expect(within(newest!).getByText("S-2")).toBeInTheDocument();
    expect(within(newest!).getByText("Freight extra.")).toBeInTheDocument();
    expect(within(newest!).getByText("MSP-25")).toBeInTheDocument();
    expect(within(newest!).getByText("₹120")).toBeInTheDocument();
    expect(within(newest!).getByText("18%")).toBeInTheDocument();

    fireEvent.click(within(oldest!).getByRole("button", { expanded: false }));
    expect(within(newest!).queryByText("S-2")).toBeNull();
    expect(within(oldest!).getByText("None")).toBeInTheDocument();
    expect(within(oldest!).getByText("No-bid")).toBeInTheDocument();
    expect(within(oldest!).queryByText("₹0")).toBeNull();
  });

  it("says when there is nothing to show and closes", () => {
    const onClose = vi.fn();
    render(<QuotationRevisionHistory history={[]} currentQuotation={null} products={[]} onClose={onClose} />);
    expect(screen.getByText("0 versions")).toBeInTheDocument();
    expect(screen.getByText("No revision history available.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(onClose).toHaveBeenCalled();
  });
});
