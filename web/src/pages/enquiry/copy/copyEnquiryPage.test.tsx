import { enquiryAddRequest, enquiryCopyRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { ok, openPage, PERSON, serveEnquiry, sentTo, storedEnquiry } from "../shared/form/enquiryPages.testing";
import CopyEnquiryPage from "./CopyEnquiryPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../shared/form/enquiryPages.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

describe("copy enquiry page", () => {
  it("copying an order gives Copy Order, today's date, no attachments, and keeps the contact person", async () => {
    const requests = serveEnquiry({ [enquiryCopyRequest.path]: ok(storedEnquiry()), [enquiryAddRequest.path]: ok({ _id: "e2" }) });
    openPage("/enquiry/copy/o1?ref=order", "/enquiry/copy/:id", CopyEnquiryPage);
    await screen.findByRole("heading", { name: "Copy Order" });
    expect(sentTo(requests, "records/enquiry/copy")).toEqual([{ _id: "o1", ref: "order" }]);
    await waitFor(() => expect(screen.getByLabelText("Select Contact Person")).toHaveValue(PERSON));
    fireEvent.click(screen.getByRole("button", { name: "Save as New Enquiry" }));
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent(/^\/enquiry$/));
    const [body] = sentTo(requests, "records/enquiry/add");
    expect(body).toMatchObject({ idOfContactPerson: PERSON, currentStatus: "pending", attachments: [] });
    expect(body).not.toHaveProperty("createdBy");
    expect(new Date(body.dateOfEnquiry).toDateString()).toBe(new Date().toDateString());
  });

  it.each([["enquiry"], ["anything"]])("ref %s copies an enquiry", async (ref) => {
    const requests = serveEnquiry({ [enquiryCopyRequest.path]: ok(storedEnquiry()) });
    openPage(`/enquiry/copy/e1?ref=${ref}`, "/enquiry/copy/:id", CopyEnquiryPage);
    await screen.findByRole("heading", { name: "Copy Enquiry" });
    expect(sentTo(requests, "records/enquiry/copy")).toEqual([{ _id: "e1", ref: "enquiry" }]);
  });
});
