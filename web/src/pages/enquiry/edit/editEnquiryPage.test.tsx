import { enquiryEditRequest, enquiryViewRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { showToast } from "@/shared/kit";
import { ok, openPage, serveEnquiry, sentTo, storedEnquiry } from "../shared/form/enquiryPages.testing";
import EditEnquiryPage from "./EditEnquiryPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../shared/form/enquiryPages.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

const openEdit = () => openPage("/enquiry/edit/e1", "/enquiry/edit/:id", EditEnquiryPage);

beforeEach(() => vi.mocked(showToast).mockClear());

describe("edit enquiry page", () => {
  it.each([
    ["submitted", "Revise Enquiry"],
    ["pending", "Edit Enquiry"],
  ])("a %s enquiry opens as %s", async (status, title) => {
    serveEnquiry({ [enquiryViewRequest.path]: ok(storedEnquiry({ currentStatus: status })) });
    openEdit();
    expect(await screen.findByRole("heading", { name: title })).toBeInTheDocument();
    expect(await screen.findByRole("button", { name: title === "Revise Enquiry" ? "Revise Enquiry" : "Update Enquiry" })).toBeInTheDocument();
  });

  it("a missing record is a failure to fetch", async () => {
    serveEnquiry({ [enquiryViewRequest.path]: { status: 404, data: { success: false, code: "NOT_FOUND", message: "Not found" } } });
    openEdit();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Error fetching data, please try again later", { variant: "danger" }));
  });

  it("saves the whole new state, version 1 for a record without one, then shows the enquiry; a refusal keeps the form", async () => {
    const requests = serveEnquiry({
      [enquiryViewRequest.path]: ok(storedEnquiry()),
      [enquiryEditRequest.path]: [{ status: 403, data: { success: false, message: "No right" } }, ok({ _id: "e1", currentVersion: 2 })],
    });
    openEdit();
    const update = await screen.findByRole("button", { name: "Update Enquiry" });
    await waitFor(() => expect(update).toBeEnabled());
    fireEvent.click(update);
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Error updating enquiry, please try again", { variant: "danger" }));
    expect(screen.getByTestId("location")).toHaveTextContent("/enquiry/edit/e1");

    fireEvent.click(update);
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/enquiry/view/e1"));
    const body = sentTo(requests, "records/enquiry/edit")[1];
    expect(body._id).toBe("e1");
    expect(body.newEnquiryData).toMatchObject({
      currentVersion: 1,
      createdBy: "65a1c0de00000000000000f1",
      attachments: ["65a1c0de00000000000000e1"],
    });
    expect(Object.keys(body.newEnquiryData.products[0]).sort()).toEqual([
      "description",
      "discountInPercentage",
      "hsnCode",
      "idOfProductCode",
      "make",
      "pricePerUnit",
      "quantity",
      "taxRateInPercentage",
      "unit",
    ]);
    expect(showToast).toHaveBeenCalledWith("Enquiry updated successfully", { variant: "success" });
  });
});
