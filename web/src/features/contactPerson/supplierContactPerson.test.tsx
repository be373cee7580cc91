import { supplierContactPersonAddRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit";
import { ContactPersonEditor } from "./ContactPersonEditor";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const SUPPLIER = "65a1c0de0000000000000011";
const record = {
  _id: "65a1c0de0000000000000018",
  salutation: "Mr.",
  name: "Ravi Reddy",
  email: "ravi@deccan.example",
  phoneNumber: "9000033333",
  post: "Sales",
  secondaryEmail: "r2@deccan.example",
  secondaryPhoneNumber: "",
};

function serve(status = 200, data: unknown = { success: true, message: "ok", data: { _id: record._id } }) {
  const scripted = scriptedAdapter(() => ({ status, data }));
  apiClient.defaults.adapter = scripted.adapter;
  return scripted.requests;
}
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const bodyOf = (request: { data?: unknown }) => JSON.parse(String(request.data));

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("adding a supplier contact person", () => {
  it("keeps a phone typed as 98765 43210 as digits, shown in groups of four, and names the supplier", async () => {
    const requests = serve();
    render(<ContactPersonEditor kind="supplier" target={{ mode: "add", ownerId: SUPPLIER }} res={vi.fn()} />);
    type("Phone Number", "98765 43210");
    expect(field("Phone Number").value).toBe("9876 5432 10");
    type("Full Name", "Asha Rao");
    type("Email", "asha@firm.example");
    fireEvent.click(screen.getByRole("button", { name: "+ Add Contact Person" }));
    await waitFor(() => expect(requests).toHaveLength(1));
    expect(requests[0]!.url).toBe(supplierContactPersonAddRequest.path);
    expect(bodyOf(requests[0]!)).toMatchObject({ name: "Asha Rao", phoneNumber: "9876543210", supplier: SUPPLIER });
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Contact person added successfully!", { variant: "success" }));
  });
});

describe("editing a supplier contact person", () => {
  it("warns and sends nothing when nothing changed", () => {
    const requests = serve();
    const res = vi.fn();
    render(<ContactPersonEditor kind="supplier" target={{ mode: "edit", id: record._id, record }} res={res} />);
    fireEvent.click(screen.getByRole("button", { name: "Update Contact Person" }));
    expect(showToast).toHaveBeenCalledWith("No changes detected.", { variant: "warning" });
    expect(requests).toHaveLength(0);
    expect(res).not.toHaveBeenCalled();
  });

  it("refuses a blank email, then sends every field with the id, keeping the secondary address", async () => {
    const requests = serve();
    const res = vi.fn();
    render(<ContactPersonEditor kind="supplier" target={{ mode: "edit", id: record._id, record }} res={res} />);
    type("Email", " ");
    fireEvent.click(screen.getByRole("button", { name: "Update Contact Person" }));
    expect(await screen.findByText("Email is required")).toBeInTheDocument();
    type("Email", "ravi.r@deccan.example");
    fireEvent.click(screen.getByRole("button", { name: "Update Contact Person" }));
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    const { _id, ...fields } = record;
    expect(bodyOf(requests[0]!)).toEqual({ ...fields, email: "ravi.r@deccan.example", _id });
    expect(showToast).toHaveBeenCalledWith("Contact person updated successfully!", { variant: "success" });
  });
});
