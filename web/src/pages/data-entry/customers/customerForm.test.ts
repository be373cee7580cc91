import { emptyCustomerForm, validateCustomer, type CustomerForm } from "./customerForm";

const filled = (): CustomerForm => ({
  ...emptyCustomerForm(),
  customerName: "Acme Traders",
  gstNumber: "27AAPFU0939F1ZV",
  address: { ...emptyCustomerForm().address, state: "Maharashtra", postalCode: "400001" },
});

describe("validateCustomer", () => {
  it("accepts a filled form, terms of a single space included, in both modes", () => {
    expect(validateCustomer(filled(), "add")).toEqual({});
    expect(validateCustomer(filled(), "edit")).toEqual({});
  });

  it("names every missing field with its own text; state and postal code only when editing", () => {
    const blank: CustomerForm = { ...emptyCustomerForm(), customerName: "  ", gstNumber: " ", defaultQuotationTerms: "", defaultInvoiceTerms: "" };
    const added = {
      customerName: "Customer name is required",
      gstNumber: "GST number is required",
      defaultQuotationTerms: "Default quotation terms are required",
      defaultInvoiceTerms: "Default invoice terms are required",
    };
    expect(validateCustomer(blank, "add")).toEqual(added);
    expect(validateCustomer(blank, "edit")).toEqual({ ...added, state: "Selection of State is required", postalCode: "Postal code is required" });
  });
});
