import { purchaseOrderDefaultTermsRequest, recordViewRequest, supplierUpdateRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { openWhereUsedModal } from "@/features/whereUsed";
import { SupplierFormModal } from "./SupplierFormModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/whereUsed", async (original) => ({ ...(await original<typeof import("@/features/whereUsed")>()), openWhereUsedModal: vi.fn() }));

const DECCAN = "65a1c0de0000000000000011";
const TATA = "65a1c0de0000000000000007";
const MS_PIPES = "65a1c0de000000000000000b";
const stored = { _id: DECCAN, name: "Deccan Steel Traders", makes: [TATA], productCategory: [MS_PIPES], gstNumber: "" };
const breakdown = { buckets: [{ sourceKey: "ProductHead", total: 1 }] };

const ok = (data: unknown, message = "") => ({ status: 200, data: { success: true, message, data } });
const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
async function submit(name: string) {
  const button = await screen.findByRole("button", { name });
  await waitFor(() => expect(button).toBeEnabled());
  fireEvent.click(button);
}

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.mocked(openWhereUsedModal).mockReset();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("supplier dialog", () => {
  it("cannot add a supplier without a GST number, but saves an existing one without it", async () => {
    const requests = serveByPath({ [purchaseOrderDefaultTermsRequest.path]: [ok({ defaultTerms: "" })] });
    const added = vi.fn();
    const { unmount } = render(<SupplierFormModal target={{ mode: "add" }} res={added} />);
    type("Supplier Name", "Konkan Pipes");
    await submit("Add Supplier");
    expect(await screen.findByText("GST number is required")).toBeInTheDocument();
    expect(requests.some((request) => request.url.endsWith("/supplier/add"))).toBe(false);
    unmount();

    serveByPath({
      [recordViewRequest("supplier").path]: [ok(stored)],
      [supplierUpdateRequest.path]: [ok({ _id: DECCAN }, "Supplier updated successfully")],
    });
    const edited = vi.fn();
    render(<SupplierFormModal target={{ mode: "edit", id: DECCAN }} res={edited} />);
    await submit("Update Supplier");
    await waitFor(() => expect(edited).toHaveBeenCalledWith(true));
    expect(showToast).toHaveBeenCalledWith("Supplier updated successfully", { variant: "success" });
  });

  it("warns on the removed make's own record type and resends with allowCascade when the user proceeds", async () => {
    const tata = { _id: TATA, name: "Tata Steel" };
    const requests = serveByPath({
      [recordViewRequest("supplier").path]: [ok(stored)],
      [recordViewRequest("make").path]: (body) => ok(body.type === "index" ? [tata] : tata),
      [supplierUpdateRequest.path]: [
        { status: 409, data: { success: false, code: "SUPPLIER_MEMBER_IN_USE", message: "In use", data: { removedSet: [TATA], breakdown } } },
        ok({ _id: DECCAN }, "Supplier updated successfully"),
      ],
    });
    vi.mocked(openWhereUsedModal).mockImplementation(async (options) => {
      await options.onProceed?.();
    });
    const res = vi.fn();
    render(<SupplierFormModal target={{ mode: "edit", id: DECCAN }} res={res} />);
    fireEvent.click(await screen.findByRole("tab", { name: "Makes & Categories" }));
    fireEvent.click(await screen.findByRole("button", { name: "Remove Tata Steel" }));
    expect(screen.queryByRole("button", { name: "Remove Tata Steel" })).not.toBeInTheDocument();
    await submit("Update Supplier");
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    expect(openWhereUsedModal).toHaveBeenCalledWith(
      expect.objectContaining({ target: "Make", id: TATA, name: "Deccan Steel Traders", mode: "warn", initialBreakdown: breakdown }),
    );
    const updates = requests.filter((request) => request.url.endsWith("/supplier/update")).map((request) => request.body);
    expect(updates.map((body) => body.allowCascade)).toEqual([undefined, true]);
    // The make is really gone from both sends; the second only adds the confirmation.
    for (const body of updates)
      expect(body).toMatchObject({ _id: DECCAN, data: { name: "Deccan Steel Traders", makes: [], productCategory: [MS_PIPES] } });
    expect(showToast).toHaveBeenCalledWith("Supplier updated successfully", { variant: "success" });
  });

  it("keeps the dialog open when the user leaves the warning without proceeding", async () => {
    serveByPath({
      [recordViewRequest("supplier").path]: [ok({ ...stored, makes: [] })],
      [supplierUpdateRequest.path]: [
        { status: 409, data: { success: false, code: "SUPPLIER_MEMBER_IN_USE", data: { removedSet: [MS_PIPES], breakdown } } },
      ],
    });
    vi.mocked(openWhereUsedModal).mockResolvedValue(undefined);
    const res = vi.fn();
    render(<SupplierFormModal target={{ mode: "edit", id: DECCAN }} res={res} />);
    await submit("Update Supplier");
    await waitFor(() => expect(openWhereUsedModal).toHaveBeenCalledWith(expect.objectContaining({ target: "ProductHead", id: MS_PIPES })));
    expect(res).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Update Supplier" })).toBeEnabled();
  });

  it("closes with the load failure when the stored supplier does not fit its read schema", async () => {
    const requests = serveByPath({ [recordViewRequest("supplier").path]: [ok({ ...stored, makes: "TATA" })] });
    const res = vi.fn();
    render(<SupplierFormModal target={{ mode: "edit", id: DECCAN }} res={res} />);
    await waitFor(() => expect(res).toHaveBeenCalledWith(false));
    expect(showToast).toHaveBeenCalledWith("Failed to load supplier", { variant: "danger" });
    expect(requests.some((request) => request.url.endsWith("/supplier/update"))).toBe(false);
  });
});
