import { enquiryChargesUpdateRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import type { EnquiryRead } from "@vornhal/model";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { EnquiryAdditionalChargesModal } from "./EnquiryAdditionalChargesModal";
import { EnquiryAmountsCard } from "./EnquiryAmountsCard";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

// The type picker is driven by a plain select: its own behaviour is tested with the pickers.
const TYPES = {
  freight: { title: "Freight", taxRateInPercentage: 18, allowNegative: false },
  rebate: { title: "Rebate", taxRateInPercentage: 0, allowNegative: true },
};
vi.mock("@/shared/pickers", () => ({
  AdditionalChargeAutocomplete: ({
    value,
    onChange,
    isDisabled,
  }: {
    value: string;
    onChange: (id: string, meta: unknown) => void;
    isDisabled?: boolean;
  }) => (
    <select
      aria-label="Charge type"
      value={value}
      disabled={isDisabled}
      onChange={(event) => onChange(event.target.value, TYPES[event.target.value as keyof typeof TYPES])}
    >
      <option value="">Select charge type</option>
      <option value="freight">Freight</option>
      <option value="rebate">Rebate</option>
    </select>
  ),
}));

const SAVE_PATH = enquiryChargesUpdateRequest.path;
const rebateRow = { charge: "rebate", title: "Rebate", amount: -100, taxRateInPercentage: 0, allowNegative: true, remark: "" };

beforeEach(() => vi.mocked(showToast).mockClear());

const amountOf = (label: string) => document.querySelector(`[data-amount-of="${label}"]`)?.textContent;

describe("EnquiryAmountsCard", () => {
  it("shows a negative charge sum with a minus sign and the charge count", () => {
    const enquiry: EnquiryRead = {
      _id: "e1",
      products: [{ quantity: 2, pricePerUnit: 100, discountInPercentage: 10, taxRateInPercentage: 18 } as never],
      additionalCharges: [{ title: "Rebate", amount: -50, taxRateInPercentage: 0 }],
    };
    render(<EnquiryAmountsCard Enquiry={enquiry} />);
    expect(amountOf("Gross (before discount)")).toBe("₹200.00");
    expect(amountOf("Discount")).toBe("-₹20.00");
    expect(screen.getByText("10% effective")).toBeInTheDocument();
    expect(amountOf("Tax (GST)")).toBe("+₹32.40");
    expect(amountOf("Total (incl. tax)")).toBe("₹212.40");
    expect(amountOf("Additional charges (incl. tax)")).toBe("-₹50.00");
    expect(screen.getByText("1 charge")).toBeInTheDocument();
    expect(amountOf("Grand total")).toBe("₹162.40");
  });

  it("says no discount and no charges for an enquiry without lines", () => {
    render(<EnquiryAmountsCard Enquiry={{ _id: "e2" }} />);
    expect(amountOf("Discount")).toBe("No discount");
    expect(amountOf("Additional charges (incl. tax)")).toBe("None");
    expect(amountOf("Grand total")).toBe("₹0.00");
  });
});

describe("EnquiryAdditionalChargesModal", () => {
  const open = (props: Partial<Parameters<typeof EnquiryAdditionalChargesModal>[0]> = {}) => {
    const onSaved = vi.fn();
    const onClose = vi.fn();
    render(<EnquiryAdditionalChargesModal enquiryId="e1" isEditable initialCharges={[rebateRow]} onSaved={onSaved} onClose={onClose} {...props} />);
    return { onSaved, onClose };
  };

  it("turns a negative amount to 0 when a type without negatives is chosen, and saves type, amount and trimmed remark", async () => {
    const requests = serveByPath({ [SAVE_PATH]: { status: 200, data: { success: true, message: "ok", data: null } } });
    const { onSaved, onClose } = open();
    expect(screen.getByLabelText("Amount")).toHaveValue(-100);
    expect(screen.getByText("Total (incl. tax): ₹-100")).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Charge type"), { target: { value: "freight" } });
    expect(screen.getByLabelText("Amount")).toHaveValue(0);
    expect(screen.getByLabelText("Tax %")).toHaveValue("18");
    fireEvent.change(screen.getByLabelText("Amount"), { target: { value: "250.5" } });
    fireEvent.change(screen.getByLabelText("Remark"), { target: { value: "  by road " } });
    expect(screen.getByText("Total (incl. tax): ₹295.59")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(requests).toEqual([{ url: SAVE_PATH, body: { _id: "e1", additionalCharges: [{ charge: "freight", amount: 250.5, remark: "by road" }] } }]);
    expect(onSaved).toHaveBeenCalled();
    expect(showToast).toHaveBeenCalledWith("Additional charges updated.", { variant: "success" });
  });

  it("stops a row without a type before sending", () => {
    const requests = serveByPath({});
    const { onClose } = open({ initialCharges: [] });
    expect(screen.getByText("No additional charges added yet.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Add Charge" }));
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(showToast).toHaveBeenCalledWith("Select a charge type for every row.", { variant: "danger" });
    expect(requests).toHaveLength(0);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("stops an amount past the model's bound before sending", () => {
    const requests = serveByPath({});
    open();
    fireEvent.change(screen.getByLabelText("Amount"), { target: { value: "1e13" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(showToast).toHaveBeenCalledWith("Amount: Must be at most 1000000000000", { variant: "danger" });
    expect(requests).toHaveLength(0);
  });

  it("keeps the modal open with the service's message when the save is refused", async () => {
    serveByPath({ [SAVE_PATH]: { status: 409, data: { success: false, message: "Enquiry is queued" } } });
    const { onClose } = open();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Enquiry is queued", { variant: "danger" }));
    expect(onClose).not.toHaveBeenCalled();
  });

  it("offers only Close when not editable, every field disabled", () => {
    open({ isEditable: false });
    const row = screen.getByRole("group", { name: "Charge" });
    for (const field of within(row).getAllByRole("spinbutton").concat(within(row).getAllByRole("textbox"))) expect(field).toBeDisabled();
    expect(within(row).getByLabelText("Charge type")).toBeDisabled();
    expect(screen.queryByRole("button", { name: "Save" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Add Charge" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Remove charge" })).toBeNull();
    expect(screen.getByRole("button", { name: "Close" })).toBeInTheDocument();
  });
});
