import { fireEvent, screen, within } from "@testing-library/react";
import { openPage, serveEnquiry, sentTo } from "../shared/form/enquiryPages.testing";
import AddEnquiryPage from "./AddEnquiryPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../shared/form/enquiryPages.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

describe("add enquiry page", () => {
  it("an empty enquiry is not sent: the modal lists what to fix, with no draft offer", async () => {
    const requests = serveEnquiry();
    openPage("/enquiry/add", "/enquiry/add", AddEnquiryPage);
    fireEvent.click(screen.getByRole("button", { name: "Save Enquiry" }));
    const heading = await screen.findByRole("heading", { name: "Please fix the following" });
    const modal = within(heading.parentElement as HTMLElement);
    expect(modal.getAllByRole("listitem").map((item) => item.textContent)).toEqual([
      "Customer is required.",
      "Contact Person is required.",
      "Mode of Enquiry is required.",
      "Product 1: Category is required.",
      "Product 1: Code is required.",
      "Product 1: Unit is required.",
      "Product 1: Quantity must be > 0.",
    ]);
    expect(modal.queryByRole("button", { name: "Save Draft" })).toBeNull();
    expect(sentTo(requests, "records/enquiry/add")).toHaveLength(0);
  });
});
