import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { customerAddRequest, quotationDefaultTermsRequest, recordDeleteRequest, recordViewRequest } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showModalImperative } from "@/core/modals";
import { showToast } from "@/shared/kit";
import { CustomerFormModal } from "./CustomerFormModal";
import { confirmAndDeleteCustomer } from "./deleteCustomerFlow";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/core/modals", async (original) => ({ ...(await original<typeof import("@/core/modals")>()), showModalImperative: vi.fn() }));

const CUSTOMER_ID = "65a1c0de000000000000000e";
const stored = {
  _id: CUSTOMER_ID,
  customerName: "Aarav Engineering Works",
  gstNumber: "27AABCA1234F1Z5",
  address: { plotNo: "7", street: "MIDC Road", city: "Nashik", state: "Maharashtra", country: "India", postalCode: "" },
  defaultQuotationTerms: "<p>Ex-works</p>",
  defaultInvoiceTerms: "Payment within 30 days.",
};

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const openTab = (name: string) => fireEvent.click(screen.getByRole("tab", { name }));
/** Presses the dialog's submit once it is ready (a new customer waits for the firm's terms). */
async function submit(name: string) {
  const button = await screen.findByRole("button", { name });
  await waitFor(() => expect(button).toBeEnabled());
  fireEvent.click(button);
}

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("customer dialog", () => {
  it("adds with the quotation terms left a single space when the firm has no default terms", async () => {
    const requests = serveByPath({
      [quotationDefaultTermsRequest.path]: { status: 200, data: { success: true, data: { defaultTerms: "  " } } },
      [customerAddRequest.path]: { status: 200, data: { success: true, message: "Customer added successfully", data: { _id: CUSTOMER_ID } } },
    });
    const res = vi.fn();
    render(<CustomerFormModal target={{ mode: "add" }} res={res} />);
    type("Customer Name", "Bharat Valves");
    openTab("Business & Tax");
    type("GST Number", "24AAACB1234C1Z9");
    await submit("Add Customer");
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    const added = requests.find((request) => request.url.endsWith("/customer/add"))!.body;
    expect(added).toMatchObject({
      customerName: "Bharat Valves",
      defaultQuotationTerms: " ",
      defaultInvoiceTerms: " ",
      address: { country: "India", postalCode: "" },
    });
    expect(showToast).toHaveBeenCalledWith("Customer added successfully", { variant: "success" });
  });

  it("refuses an edit without a postal code, which an add does not require", async () => {
    const requests = serveByPath({ [recordViewRequest("customer").path]: { status: 200, data: { success: true, data: stored } } });
    const res = vi.fn();
    render(<CustomerFormModal target={{ mode: "edit", id: CUSTOMER_ID }} res={res} />);
    await submit("Update Customer");
    expect(await screen.findByText("Postal code is required")).toBeInTheDocument();
    expect(requests.map((request) => request.url)).toEqual([recordViewRequest("customer").path]);
    expect(res).not.toHaveBeenCalled();
  });

  it("keeps the dialog open with what was typed when the service refuses the add", async () => {
    serveByPath({
      [quotationDefaultTermsRequest.path]: { status: 500, data: {} },
      [customerAddRequest.path]: { status: 400, data: { success: false, message: "GST number already used" } },
    });
    const res = vi.fn();
    render(<CustomerFormModal target={{ mode: "add" }} res={res} />);
    type("Customer Name", "Bharat Valves");
    type("Postal Code", "");
    openTab("Business & Tax");
    type("GST Number", "24AAACB1234C1Z9");
    await submit("Add Customer");
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("GST number already used", { variant: "danger" }));
    expect(res).not.toHaveBeenCalled();
    expect(field("GST Number").value).toBe("24AAACB1234C1Z9");
    openTab("Basic Info");
    expect(field("Customer Name").value).toBe("Bharat Valves");
  });
});

describe("deleting a customer", () => {
  it.each([
    [{ contactPersonCount: 3 }, "Please remove 3 linked contact persons before deleting this customer."],
    [{ contactPersonCount: 1 }, "Please remove 1 linked contact person before deleting this customer."],
    [null, "Please remove all linked contact persons before deleting this customer."],
  ])("words the contact-person refusal from the count %j and keeps the customer", async (data, text) => {
    vi.mocked(showModalImperative).mockResolvedValue(true);
    serveByPath({
      [recordDeleteRequest("customer").path]: {
        status: 409,
        data: { success: false, code: "CUSTOMER_HAS_CONTACT_PERSONS", message: "blocked", data },
      },
    });
    await expect(confirmAndDeleteCustomer({ _id: CUSTOMER_ID, customerName: "Aarav" })).resolves.toBe(false);
    expect(showToast).toHaveBeenCalledWith(text, { variant: "danger" });
  });

  it("deletes after confirmation, and sends nothing when the user cancels", async () => {
    const requests = serveByPath({
      [recordDeleteRequest("customer").path]: { status: 200, data: { success: true, message: "Deleted", data: null } },
    });
    vi.mocked(showModalImperative).mockResolvedValueOnce(false);
    await expect(confirmAndDeleteCustomer({ _id: CUSTOMER_ID, customerName: "Aarav" })).resolves.toBe(false);
    expect(requests).toHaveLength(0);
    vi.mocked(showModalImperative).mockResolvedValueOnce(true);
    await expect(confirmAndDeleteCustomer({ _id: CUSTOMER_ID, customerName: "Aarav" })).resolves.toBe(true);
    expect(requests[0]?.body).toEqual({ customerId: CUSTOMER_ID });
    expect(showToast).toHaveBeenCalledWith("Customer deleted successfully.", { variant: "success" });
  });
});
