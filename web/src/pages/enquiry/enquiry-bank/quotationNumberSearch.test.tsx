import { enquiryQuotationLookupRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen } from "@testing-library/react";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { QuotationNumberSearchModal } from "./QuotationNumberSearchModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const path = enquiryQuotationLookupRequest.path;
const order = { type: "order", id: "o1", quotationNoString: "2026-10234-R01", customerName: "Acme", enquiryNo: "7", sentAt: null };
const enquiry = { type: "enquiry", id: "e1", quotationNoString: "2025-10234", customerName: "", enquiryNo: "8", sentAt: null };

function search(text: string) {
  const onClose = vi.fn();
  render(<QuotationNumberSearchModal onClose={onClose} />);
  fireEvent.change(screen.getByRole("textbox", { name: "Quotation Number" }), { target: { value: text } });
  fireEvent.keyDown(screen.getByRole("textbox", { name: "Quotation Number" }), { key: "Enter" });
  return onClose;
}

describe("quotation number search", () => {
  it("closes at once with an unambiguous match, sending the input as typed", async () => {
    const requests = serveByPath({ [path]: { status: 200, data: { success: true, data: { unambiguous: true, candidates: [order] } } } });
    const onClose = search("202610234r1");
    await vi.waitFor(() => expect(onClose).toHaveBeenCalledWith(order));
    expect(requests[0]!.body).toEqual({ rawInput: "202610234r1" });
  });

  it("lists ambiguous matches to pick from", async () => {
    serveByPath({ [path]: { status: 200, data: { success: true, data: { unambiguous: false, candidates: [order, enquiry] } } } });
    const onClose = search("10234");
    await screen.findByText("2 possible matches — pick one");
    expect(screen.getByText("Unknown customer")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: /2025-10234/ }));
    expect(onClose).toHaveBeenCalledWith(enquiry);
  });

  it("says so when nothing matches, warns on an empty input and toasts other failures", async () => {
    serveByPath({ [path]: { status: 404, data: { success: false, message: "No quotation matches that number." } } });
    const onClose = search("999");
    await screen.findByText("No quotation matches that number. Try removing dashes, padding, or the revision suffix.");
    expect(onClose).not.toHaveBeenCalled();

    fireEvent.change(screen.getByRole("textbox", { name: "Quotation Number" }), { target: { value: "  " } });
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(showToast).toHaveBeenCalledWith("Type a quotation number first", { variant: "warning" });

    serveByPath({ [path]: { status: 500, data: { success: false } } });
    fireEvent.change(screen.getByRole("textbox", { name: "Quotation Number" }), { target: { value: "1" } });
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    await vi.waitFor(() => expect(showToast).toHaveBeenCalledWith("Failed to search quotation number", { variant: "danger" }));
  });
});
