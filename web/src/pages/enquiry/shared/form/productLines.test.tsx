import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { useEffect } from "react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { EnquiryFormBody } from "./EnquiryFormBody";
import type { EnquiryFormValues } from "./enquiryFormValues";
import { cards, FIXED_TAX_CODE, HEAD, inCard, METRE, ONE_UNIT_CODE, PERSON, serveEnquiry, storedEnquiry } from "./enquiryPages.testing";
import { lineAmountTexts } from "@/shared/productLines";
import { registerLineSupplierComparisonModal } from "./lineModalRegistry";
import { loadedEnquiry } from "./loadedEnquiry";
import { useEnquiryForm } from "./useEnquiryForm";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("./enquiryPages.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("./enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("./enquiryPages.testing")).fakePickersModule(original));

const OTHER_HEAD = "65a1c0de00000000000000a2";
const OTHER_CUSTOMER = "65a1c0de00000000000000c9";

/** The shared form on its own, optionally loaded with a stored enquiry; "Send" hands over what a save would send. */
function FormHarness({ stored, onSend }: { stored?: Record<string, unknown>; onSend?: (values: EnquiryFormValues) => void }) {
  const enquiry = useEnquiryForm();
  useEffect(() => {
    if (stored) enquiry.load(loadedEnquiry(stored, "edit"));
    // Loaded once, as a page does.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const send = async () => onSend?.(await enquiry.valuesToSend());
  return (
    <EnquiryFormBody
      title="Form"
      enquiry={enquiry}
      mode="edit"
      enquiryId="e1"
      actions={
        <button type="button" onClick={() => void send()}>
          Send
        </button>
      }
    />
  );
}

const descriptions = () => cards().map((card) => (within(card).getByLabelText("Description") as HTMLTextAreaElement).value);

describe("header", () => {
  it("loading keeps the contact person; the user's change of customer clears it", async () => {
    serveEnquiry();
    renderWithModalStack("/enquiry/copy/e1", <FormHarness stored={storedEnquiry()} />);
    await waitFor(() => expect(screen.getByLabelText("Select Contact Person")).toHaveValue(PERSON));
    fireEvent.change(screen.getByLabelText("Select Customer"), { target: { value: OTHER_CUSTOMER } });
    expect(screen.getByLabelText("Select Contact Person")).toHaveValue("");
  });
});

describe("line rules", () => {
  it("a head change clears code and unit; one allowed unit fills and locks the unit; a fixed tax locks the tax", async () => {
    serveEnquiry();
    renderWithModalStack("/enquiry/add", <FormHarness />);
    const card = inCard(0);
    fireEvent.change(card.getByLabelText("Select Product Category"), { target: { value: HEAD } });
    fireEvent.change(card.getByLabelText("Select Product Code"), { target: { value: ONE_UNIT_CODE } });
    await waitFor(() => expect(card.getByLabelText("Unit")).toHaveValue(METRE));
    expect(card.getByLabelText("Unit")).toBeDisabled();
    expect(card.getByLabelText("Tax")).toHaveValue("18");
    expect(card.getByLabelText("Tax")).toBeEnabled();

    fireEvent.change(card.getByLabelText("Select Product Code"), { target: { value: FIXED_TAX_CODE } });
    await waitFor(() => expect(card.getByLabelText("Tax")).toBeDisabled());
    expect(card.getByLabelText("Tax")).toHaveValue("12");

    fireEvent.change(card.getByLabelText("Select Product Category"), { target: { value: OTHER_HEAD } });
    expect(card.getByLabelText("Select Product Code")).toHaveValue("");
    expect(card.getByLabelText("Unit")).toHaveValue("");
    expect(card.getByLabelText("Unit")).toBeDisabled();
  });

  it("moving line 3 up twice and removing line 1 keeps each description, editor and stored line with its line", async () => {
    serveEnquiry();
    const opened: string[] = [];
    registerLineSupplierComparisonModal(({ productOid }) => opened.push(productOid));
    const onSend = vi.fn();
    renderWithModalStack("/enquiry/edit/e1", <FormHarness stored={storedEnquiry()} onSend={onSend} />);
    await waitFor(() => expect(cards()).toHaveLength(3));
    const editorOfLine3 = inCard(2).getByLabelText("Description");
    fireEvent.click(inCard(2).getByLabelText("Move up"));
    fireEvent.click(inCard(1).getByLabelText("Move up"));
    expect(descriptions()).toEqual(["d3", "d1", "d2"]);
    expect(inCard(0).getByLabelText("Description")).toBe(editorOfLine3);
    expect(cards().map((card) => (within(card).getByLabelText("Product Quantity") as HTMLInputElement).value)).toEqual(["3", "1", "2"]);

    fireEvent.click(inCard(0).getByLabelText("Remove"));
    fireEvent.click(await screen.findByRole("button", { name: "Remove" }));
    await waitFor(() => expect(cards()).toHaveLength(2));
    fireEvent.change(inCard(1).getByLabelText("Description"), { target: { value: "d2 changed" } });
    cards().forEach((card) => fireEvent.click(within(card).getByLabelText("Supplier comparison")));
    expect(opened).toEqual(["l1", "l2"]);

    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    await waitFor(() => expect(onSend).toHaveBeenCalled());
    const sent = onSend.mock.calls[0]?.[0] as EnquiryFormValues;
    expect(sent.products.map((line) => [line.quantity, line.description])).toEqual([
      [1, "<p>d1</p>"],
      [2, "<p>d2 changed</p>"],
    ]);
  });

  it("focuses the first card's head picker when the form is shown; Add Product appends an empty line and leaves the focus where it was", async () => {
    serveEnquiry();
    renderWithModalStack("/enquiry/add", <FormHarness />);
    expect(inCard(0).getByLabelText("Select Product Category")).toHaveFocus();
    const quantity = inCard(0).getByLabelText("Product Quantity");
    quantity.focus();
    fireEvent.click(screen.getByRole("button", { name: "Add Product" }));
    await waitFor(() => expect(cards()).toHaveLength(2));
    expect(inCard(1).getByLabelText("Select Product Category")).toHaveValue("");
    expect(quantity).toHaveFocus();
  });

  it("the amount tooltip of 10 × 100 at 10 % discount and 18 % tax", () => {
    expect(lineAmountTexts({ quantity: 10, pricePerUnit: 100, discountInPercentage: 10, taxRateInPercentage: 18 })).toEqual([
      "Total Amount : ₹ 1,000.00",
      "Discount (10%) : ₹ 100.00",
      "Amount after Discount : ₹ 900.00",
      "Amount with Tax (18%) : ₹ 1,062.00",
    ]);
  });
});
