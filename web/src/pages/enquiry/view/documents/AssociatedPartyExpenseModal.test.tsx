import { enquiryCommissionUpdateRequest } from "@vornhal/model/requests";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { EnquiryRead } from "@vornhal/model";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { installIntersectionObserver } from "@/shared/pickers/pickerTestHarness";
import { showToast } from "@/shared/kit";
import { AssociatedPartyExpenseModal } from "./AssociatedPartyExpenseModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const SAVE_PATH = enquiryCommissionUpdateRequest.path;
const saved = { status: 200, data: { success: true, message: "ok", data: null } };
const enquiry: EnquiryRead = {
  _id: "e1",
  commisionList: [
    { _id: "x1", idOfCP: "cp1", nameOfCP: "Mr. Vikram Joshi", amount: 900, isPercentage: true, percentageAmount: 2.5, remarks: "Q1 referral" },
    { _id: "x2", idOfCP: "cp2", nameOfCP: "Ms. Priya Nair", amount: 500, remarks: "" },
  ],
};
const persons = [
  { _id: "cp1", salutation: "Mr.", firstName: "Vikram", lastName: "Joshi" },
  { _id: "cp2", salutation: "Ms.", firstName: "Priya", lastName: "Nair" },
  { _id: "cp3", salutation: "Mr.", firstName: "Rohan", lastName: "Mehta" },
];

function open() {
  const onClose = vi.fn();
  render(<AssociatedPartyExpenseModal Enquiry={enquiry} onClose={onClose} />);
  return onClose;
}
const amounts = () => screen.getAllByLabelText("Amount") as HTMLInputElement[];
const remarks = () => screen.getAllByLabelText("Remarks") as HTMLInputElement[];
const sentList = (requests: ReturnType<typeof serveByPath>) => requests.find((request) => request.url === SAVE_PATH)?.body.commisionList;

beforeEach(() => {
  installIntersectionObserver();
  vi.mocked(showToast).mockClear();
});
afterEach(() => vi.unstubAllGlobals());

describe("AssociatedPartyExpenseModal", () => {
  it("sends an untouched percentage entry back as a percentage when another row changes", async () => {
    const requests = serveByPath({ [SAVE_PATH]: saved });
    const onClose = open();
    expect(screen.getByText("2 entries")).toBeInTheDocument();
    expect(await screen.findByText("Mr. Vikram Joshi")).toBeInTheDocument();
    expect(amounts().map((input) => input.value)).toEqual(["2.5%", "500"]);
    fireEvent.change(remarks()[1]!, { target: { value: " site visit " } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(sentList(requests)).toEqual([
      { idOfCP: "cp1", amount: 900, remarks: "Q1 referral", isPercentage: true, percentageAmount: 2.5 },
      { idOfCP: "cp2", amount: 500, remarks: "site visit" },
    ]);
    expect(showToast).toHaveBeenCalledWith("Associated Party Expense saved.", { variant: "success" });
  });

  it("turns a percentage entry into an amount once its amount is typed over", async () => {
    const requests = serveByPath({ [SAVE_PATH]: saved });
    open();
    fireEvent.change(amounts()[0]!, { target: { value: "1200" } });
    expect(amounts()[0]!.value).toBe("1200");
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(sentList(requests)).toBeDefined());
    expect(sentList(requests)[0]).toEqual({ idOfCP: "cp1", amount: 1200, remarks: "Q1 referral" });
  });

  it("stops an amount past the model's bound before sending", () => {
    const requests = serveByPath({ [SAVE_PATH]: saved });
    open();
    fireEvent.change(amounts()[1]!, { target: { value: "1e308" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(showToast).toHaveBeenCalledWith("Amount: Must be at most 1000000000000", { variant: "warning" });
    expect(sentList(requests)).toBeUndefined();
  });

  it("offers a new row only the persons no other row has, and stops an entry without a person", async () => {
    const requests = serveByPath({
      "/api/v1/records/contact-person/view": { status: 200, data: { success: true, data: persons } },
      [SAVE_PATH]: { status: 400, data: { success: false, message: "Contact person not found" } },
    });
    open();
    fireEvent.click(screen.getByRole("button", { name: "Add Contact Person" }));
    expect(screen.getByText("3 entries")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(showToast).toHaveBeenCalledWith("Select a person for every entry.", { variant: "warning" });
    expect(sentList(requests)).toBeUndefined();

    fireEvent.click(screen.getAllByRole("button", { name: "Select person" }).at(-1)!);
    await screen.findByRole("option", { name: "Mr. Rohan Mehta" });
    expect(screen.queryByRole("option", { name: "Ms. Priya Nair" })).toBeNull();
    expect(requests[0]!.body).toEqual({ type: "index", index: { start: 0, end: 20 }, neededFields: "salutation firstName lastName _id" });
  });
});
