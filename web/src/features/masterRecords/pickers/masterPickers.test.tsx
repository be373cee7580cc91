import { recordSearchRequest } from "@vornhal/model/requests";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { searchSupplierContactPersonOptions, supplierContactPersonLabel } from "@/shared/pickers";
import { ProductCodeSearch } from "./masterPickers";

const SUPPLIER = "65a1b2c3d4e5f60718293a4b";
const HEAD = "65a1b2c3d4e5f60718293a4c";

function answer(data: unknown) {
  const scripted = scriptedAdapter(() => ({ status: 200, data: { success: true, data } }));
  apiClient.defaults.adapter = scripted.adapter;
  return scripted.requests;
}

describe("supplier contact person options", () => {
  it.each([
    [{ salutation: "Mr.", name: "Anil Rao", email: "anil@x.in" }, "Mr. Anil Rao"],
    [{ salutation: "", name: "Anil Rao" }, "Anil Rao"],
    [{ salutation: "Dr.", name: "" }, "Dr."],
    [{ name: "  ", email: "sales@x.in" }, "sales@x.in"],
    [{ salutation: "", name: "", email: "" }, "Unnamed CP"],
  ])("%j is offered as %j", (row, label) => {
    expect(supplierContactPersonLabel(row)).toBe(label);
  });

  it("asks the supplier's contact persons and sends nothing without a supplier", async () => {
    const requests = answer([{ _id: "c1", email: "" }]);
    expect(await searchSupplierContactPersonOptions("", 0, 20, " ")).toEqual([]);
    expect(requests).toHaveLength(0);
    expect(await searchSupplierContactPersonOptions("ra", 0, 20, SUPPLIER)).toEqual([{ label: "Unnamed CP", value: "c1" }]);
    expect(requests[0]?.url).toBe(recordSearchRequest("supplier-contact-person").path);
    expect(JSON.parse(String(requests[0]?.data))).toEqual({
      query: "ra",
      supplierId: SUPPLIER,
      neededFields: "salutation name email _id",
      limit: 20,
      start: 0,
    });
  });
});

describe("ProductCodeSearch", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("stays disabled and asks nothing until a head is chosen, then searches that head's codes", async () => {
    const requests = answer([
      { _id: "p1", name: "MSP-25" },
      { _id: "p2", name: "MSP-50" },
    ]);
    const { rerender } = render(<ProductCodeSearch value="" onChange={() => {}} headId="" />);
    const field = () => screen.getByRole("button", { name: "Product Code" });
    expect(field()).toBeDisabled();
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(requests).toHaveLength(0);

    rerender(<ProductCodeSearch value="" onChange={() => {}} headId={HEAD} />);
    expect(field()).toBeEnabled();
    fireEvent.click(field());
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(requests).toHaveLength(1);
    expect(JSON.parse(String(requests[0]?.data))).toMatchObject({ type: "index", headId: HEAD });
    expect(screen.getByRole("option", { name: "MSP-50" })).toBeInTheDocument();
  });
});
