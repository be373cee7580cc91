import { enquiryDraftConvertRequest, enquiryDraftUpdateRequest, enquiryDraftViewRequest } from "@vornhal/model/requests";
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { showToast } from "@/shared/kit";
import { CUSTOMER, ok, openPage, serveEnquiry, sentTo, storedEnquiry } from "../../shared/form/enquiryPages.testing";
import ContinueDraftPage from "./ContinueDraftPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../../shared/form/enquiryPages.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../../shared/form/enquiryPages.testing")).fakePickersModule(original));

const openDraft = async () => {
  openPage("/enquiry/draft/continue/d1", "/enquiry/draft/continue/:id", ContinueDraftPage);
  await waitFor(() => expect(screen.getByRole("button", { name: "Convert to Enquiry" })).toBeEnabled());
};

beforeEach(() => vi.mocked(showToast).mockClear());

describe("continue draft page", () => {
  it("a complete draft converts by its id alone", async () => {
    const requests = serveEnquiry({
      [enquiryDraftViewRequest.path]: ok(storedEnquiry({ _id: "d1" })),
      [enquiryDraftConvertRequest.path]: ok({ _id: "e9" }),
    });
    await openDraft();
    fireEvent.click(screen.getByRole("button", { name: "Convert to Enquiry" }));
    await waitFor(() => expect(sentTo(requests, "records/enquiry-draft/convert")).toEqual([{ _id: "d1" }]));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Enquiry created successfully", { variant: "success" }));
  });

  it("an incomplete draft's fix-these modal offers to save the draft instead, and converts nothing", async () => {
    const requests = serveEnquiry({
      [enquiryDraftViewRequest.path]: ok({ _id: "d1", idOfCustomer: CUSTOMER }),
      [enquiryDraftUpdateRequest.path]: [{ status: 400, data: { success: false, message: "Draft is locked" } }],
    });
    await openDraft();
    fireEvent.click(screen.getByRole("button", { name: "Convert to Enquiry" }));
    await screen.findByRole("heading", { name: "Please fix the following before converting" });
    await act(async () => fireEvent.click(screen.getAllByRole("button", { name: "Save Draft" }).at(-1) as HTMLElement));
    await waitFor(() => expect(sentTo(requests, "records/enquiry-draft/update")).toHaveLength(1));
    const [body] = sentTo(requests, "records/enquiry-draft/update");
    expect(body).toMatchObject({ _id: "d1", idOfCustomer: CUSTOMER });
    expect(body).not.toHaveProperty("idOfContactPerson");
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Draft is locked", { variant: "danger" }));
    expect(sentTo(requests, "records/enquiry-draft/convert")).toHaveLength(0);
  });
});
