import { emptySupplierForm, validateSupplier } from "./supplierForm";

describe("validateSupplier", () => {
  it.each([
    ["add", { name: "Tata Pipes", gstNumber: "27AAPFU0939F1ZV" }, {}],
    ["add", { name: "  ", gstNumber: " " }, { name: "Supplier name is required", gstNumber: "GST number is required" }],
    ["edit", { name: "Tata Pipes", gstNumber: "" }, {}],
    ["edit", { name: "", gstNumber: "" }, { name: "Supplier name is required" }],
    ["edit", { name: "Tata Pipes", gstNumber: "2".repeat(101) }, { gstNumber: "Must be at most 100 characters" }],
  ] as const)("in %s mode, %j gives %j", (mode, fields, errors) => {
    expect(validateSupplier({ ...emptySupplierForm(), ...fields }, mode)).toEqual(errors);
  });
});
