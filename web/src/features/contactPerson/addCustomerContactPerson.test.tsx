import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { apiClient } from "@/core/service";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit";
import { ContactPersonEditor } from "./ContactPersonEditor";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const CUSTOMER = "65a1c0de000000000000000e";
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });

function setup(reply: ScriptedReply) {
  const scripted = scriptedAdapter(() => reply);
  apiClient.defaults.adapter = scripted.adapter;
  const res = vi.fn();
  render(<ContactPersonEditor kind="customer" target={{ mode: "add", ownerId: CUSTOMER }} res={res} />);
  type("First Name", "Asha");
  type("Last Name", "Rao");
  type("Email", "asha@firm.example");
  return { res, requests: scripted.requests };
}
const add = () => fireEvent.click(screen.getByRole("button", { name: "+ Add Contact Person" }));

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("AddContactPersonModal", () => {
  it("keeps a phone typed as 98765 43210 as digits shown in groups of four; a missing post goes as a single space", async () => {
    const { res, requests } = setup({ status: 200, data: { success: true, data: { _id: "65a1c0de00000000000000c1" } } });
    type("Phone Number", "98765 43210");
    expect(field("Phone Number").value).toBe("9876 5432 10");
    add();
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    expect(JSON.parse(String(requests[0]!.data))).toMatchObject({ phoneNumber: "9876543210", post: " ", company: CUSTOMER });
    expect(showToast).toHaveBeenCalledWith("Contact person added successfully!", { variant: "success" });
  });

  it("refuses an invalid address before sending, and keeps what was typed when the service refuses", async () => {
    const { res, requests } = setup({ status: 400, data: { success: false, message: "Email already used" } });
    type("Email", "asha@firm");
    add();
    expect(await screen.findByText("Invalid email address")).toBeInTheDocument();
    expect(requests).toHaveLength(0);
    type("Email", "asha@firm.example");
    add();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Email already used", { variant: "danger" }));
    expect(res).not.toHaveBeenCalled();
    expect(field("First Name").value).toBe("Asha");
  });
});
