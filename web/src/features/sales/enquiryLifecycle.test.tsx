import {
  enquiryDeleteRequest,
  enquiryMarkLostRequest,
  enquiryReopenLostRequest,
  enquiryUnqueueRequest,
  orderConvertFromEnquiryRequest,
} from "@vornhal/model/requests";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import type { EnquiryOperation } from "@vornhal/model/records/enquiryLifecycle";
import { loaderStore } from "@/core/loader";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { enquiryOperationSpecs, runEnquiryOperation, type LifecycleEnquiry } from "./enquiryLifecycle";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ID = "65a1c0de0000000000000e01";

const effects = () => ({ reload: vi.fn(), navigate: vi.fn() });

/** Starts the operation and answers its confirmation (if it asks one) with the confirm button. */
async function runConfirmed(operation: EnquiryOperation, enquiry: LifecycleEnquiry, replies: Record<string, PathReply>) {
  const requests = serveByPath(replies);
  const after = effects();
  const done = runEnquiryOperation(operation, enquiry, after);
  const confirmation = enquiryOperationSpecs[operation].confirmation;
  if (confirmation) fireEvent.click(await screen.findByRole("button", { name: confirmation.confirmLabel }));
  return { ok: await done, requests, after };
}

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  renderWithModalStack("/enquiry/view/" + ID);
});

describe("confirmation texts", () => {
  const textOf = (operation: EnquiryOperation, enquiryNo: string) => enquiryOperationSpecs[operation].confirmation!.text({ _id: ID, enquiryNo });

  it.each<[EnquiryOperation, string, string]>([
    ["markLost", "", "This enquiry will be marked as lost, indicating the customer did not proceed with an order."],
    ["markLost", "ENQ-7", "Enquiry #ENQ-7 will be marked as lost, indicating the customer did not proceed with an order."],
    ["reopenLost", "012", "Enquiry #012 will move back to submitted, as if the deal is active again. The change is recorded in the Update Logs."],
    [
      "delete",
      "  ",
      "This enquiry will be permanently removed along with all edit logs, quotation drafts, and queued emails. This cannot be undone.",
    ],
    ["convertToOrder", "", "Enquiry has fulfilled its purpose. "],
    ["convertToOrder", "ENQ-7", "Enquiry has fulfilled its purpose. "],
    ["convertToOrder", "012", "Enquiry #12 has fulfilled its purpose. "],
    ["convertToOrder", "0", "Enquiry has fulfilled its purpose. "],
  ])("%s of %j reads %j", (operation, enquiryNo, expected) => {
    expect(textOf(operation, enquiryNo).startsWith(expected)).toBe(true);
  });

  it("cancelling or closing the question sends nothing", async () => {
    const requests = serveByPath({});
    const cancelled = runEnquiryOperation("markLost", { _id: ID, enquiryNo: "" }, effects());
    fireEvent.click(await screen.findByRole("button", { name: "Cancel" }));
    expect(await cancelled).toBe(false);

    // The convert question has no cancel button: closing the modal declines.
    const closed = runEnquiryOperation("convertToOrder", { _id: ID, enquiryNo: "012" }, effects());
    expect(await screen.findByText(/^Enquiry #12 has fulfilled its purpose\./)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Cancel" })).toBeNull();
    fireEvent.keyDown(document, { key: "Escape" });
    expect(await closed).toBe(false);
    expect(requests).toEqual([]);
  });
});

describe("running an operation", () => {
  it("marks lost under the loader, toasts and reloads the enquiry", async () => {
    let loaderWhileSending = "";
    const { ok, requests, after } = await runConfirmed(
      "markLost",
      { _id: ID, enquiryNo: "ENQ-7", currentStatus: "submitted" },
      {
        [enquiryMarkLostRequest.path]: () => {
          loaderWhileSending = loaderStore.getState().title;
          return { status: 200, data: { success: true, message: "", data: null } };
        },
      },
    );
    expect(ok).toBe(true);
    expect(loaderWhileSending).toBe("Marking enquiry as lost...");
    expect(requests).toEqual([{ url: enquiryMarkLostRequest.path, body: { _id: ID } }]);
    expect(showToast).toHaveBeenCalledWith("Enquiry marked as lost.", { variant: "success" });
    expect(after.reload).toHaveBeenCalledOnce();
    expect(after.navigate).not.toHaveBeenCalled();
  });

  it("converts with the reply's message and goes to the orders; delete goes to the enquiries", async () => {
    const converted = await runConfirmed(
      "convertToOrder",
      { _id: ID },
      {
        [orderConvertFromEnquiryRequest.path]: { status: 200, data: { success: true, message: "Sales order created.", data: { orderId: "o1" } } },
      },
    );
    expect(converted.requests[0]!.body).toEqual({ enquiryId: ID });
    expect(showToast).toHaveBeenCalledWith("Sales order created.", { variant: "success" });
    expect(converted.after.navigate).toHaveBeenCalledWith("/enquiry/orders");

    const deleted = await runConfirmed(
      "delete",
      { _id: ID },
      {
        [enquiryDeleteRequest.path]: { status: 200, data: { success: true, message: "", data: null } },
      },
    );
    expect(showToast).toHaveBeenCalledWith("Enquiry deleted.", { variant: "success" });
    expect(deleted.after.navigate).toHaveBeenCalledWith("/enquiry");
    expect(deleted.after.reload).not.toHaveBeenCalled();
  });

  it.each<[string, EnquiryOperation, string, PathReply, string]>([
    ["a refusal without a message", "reopenLost", enquiryReopenLostRequest.path, { status: 200, data: { success: false } }, "Failed to reopen."],
    [
      "a refusal with one",
      "markLost",
      enquiryMarkLostRequest.path,
      { status: 200, data: { success: false, message: "Only submitted enquiries can be marked as lost." } },
      "Only submitted enquiries can be marked as lost.",
    ],
    [
      "a 403 with a message",
      "delete",
      enquiryDeleteRequest.path,
      { status: 403, data: { success: false, message: "You do not have permission to do this." } },
      "You do not have permission to do this.",
    ],
    ["a failed request without a message", "delete", enquiryDeleteRequest.path, { status: 502, data: "Bad gateway" }, "Network error."],
    ["the unqueue fallback for both", "unqueue", enquiryUnqueueRequest.path, { status: 500, data: {} }, "Failed to unqueue."],
    ["the convert fallbacks", "convertToOrder", orderConvertFromEnquiryRequest.path, { status: 500, data: {} }, "Network error"],
    ["the convert refusal", "convertToOrder", orderConvertFromEnquiryRequest.path, { status: 200, data: { success: false } }, "Conversion failed"],
  ])("shows %s in a danger toast and leaves the page as it was", async (_label, operation, path, reply, text) => {
    const { ok, after } = await runConfirmed(operation, { _id: ID, isQueued: true }, { [path]: reply });
    expect(ok).toBe(false);
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(text, { variant: "danger" }));
    expect(after.reload).not.toHaveBeenCalled();
    expect(after.navigate).not.toHaveBeenCalled();
  });
});
