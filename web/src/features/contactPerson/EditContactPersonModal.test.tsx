import { contactPersonUpdateRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { loaderStore } from "@/core/loader";
import { apiClient } from "@/core/service";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit";
import { EditContactPersonModal } from "./EditContactPersonModal";
import { fitPhoneDigits } from "./phoneDigits";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ID = "65a1b2c3d4e5f60718293a4b";
const defaultData = {
  salutation: "Mr.",
  firstName: "Ravi",
  lastName: "Kumar",
  email: "ravi@acme.in",
  phoneNumber: "9876543210",
  post: "Buyer",
  secondaryEmail: "",
  secondaryPhoneNumber: "",
};

function setup(reply: ScriptedReply = { status: 200, data: { success: true, data: { _id: ID } } }) {
  const scripted = scriptedAdapter(() => reply);
  apiClient.defaults.adapter = scripted.adapter;
  const res = vi.fn();
  render(<EditContactPersonModal _id={ID} defaultData={defaultData} res={res} />);
  return { res, requests: scripted.requests };
}
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const submit = () => fireEvent.click(screen.getByRole("button", { name: "+ Update Contact Person" }));

let errorLog: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  vi.mocked(showToast).mockClear();
  errorLog = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => errorLog.mockRestore());

describe("EditContactPersonModal", () => {
  it.each([
    ["First Name", "  ", "First name is required"],
    ["Last Name", "", "Last name is required"],
    ["Email", "", "Email is required"],
    ["Email", "ravi@acme", "Invalid email address"],
    ["Email", "ravi kumar@acme.in", "Invalid email address"],
    ["Email", "ravi@@acme.in", "Invalid email address"],
  ])("refuses %s = %j with %s and sends nothing", async (label, value, message) => {
    const { requests } = setup();
    type(label, value);
    submit();
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(requests).toHaveLength(0);
  });

  it("warns and sends nothing when nothing changed", () => {
    const { requests, res } = setup();
    submit();
    expect(showToast).toHaveBeenCalledWith("No changes detected.", { variant: "warning" });
    expect(requests).toHaveLength(0);
    expect(res).not.toHaveBeenCalled();
  });

  it("stores a phone typed with hyphens and blanks as digits, shown in groups of four, and updates", async () => {
    const { requests, res } = setup();
    type("Phone Number", "98-765 43 210");
    expect(field("Phone Number").value).toBe("9876 5432 10");
    type("Post / Job Title", "Head of Purchase");
    submit();
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    expect(JSON.parse(String(requests[0]?.data))).toEqual({ ...defaultData, phoneNumber: "9876543210", post: "Head of Purchase", _id: ID });
    expect(requests[0]?.url).toBe(contactPersonUpdateRequest.path);
    expect(showToast).toHaveBeenCalledWith("Contact person updated successfully!", { variant: "success" });
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
  });

  it("shows the service's message in a danger toast and hides the loader when the update fails", async () => {
    const { res } = setup({ status: 409, data: { message: "Email already used by another contact", code: "DUPLICATE" } });
    type("Email", "other@acme.in");
    submit();
    expect(await screen.findByRole("button", { name: "Saving…" })).toBeDisabled();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Email already used by another contact", { variant: "danger" }));
    expect(res).not.toHaveBeenCalled();
    expect(errorLog).toHaveBeenCalledWith("Failed to update contact person:", "Email already used by another contact");
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
    expect(screen.getByRole("button", { name: "+ Update Contact Person" })).toBeEnabled();
    expect(field("Email").value).toBe("other@acme.in");
  });

  it("keeps the secondary phone within 14 displayed characters", () => {
    setup();
    fireEvent.click(screen.getByRole("tab", { name: "Additional Details" }));
    type("Secondary Phone Number", "1234-5678-9012-345");
    expect(field("Secondary Phone Number").value).toBe("1234 5678 9012");
    expect(fitPhoneDigits("+91 (22) 1234", 14)).toBe("91221234");
  });
});
