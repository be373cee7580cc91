import { fireEvent, screen, waitFor } from "@testing-library/react";
import { cartLineRemoveRequest, invitationRecipientInfoRequest, invitationRecipientsSaveRequest } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { EditRfqModal } from "./EditRfqModal";
import type { CartSupplier } from "./rfqCart";

const ok = (data: unknown, extra: object = {}) => ({ status: 200, data: { success: true, data, ...extra } });
const GROUP: CartSupplier = {
  invitationId: "inv1",
  supplierId: "s1",
  supplierName: "Deccan",
  contactPersonName: null,
  contactPersonEmail: null,
  lines: [{ lineItemId: "l1", productCodeName: "MSP-25", quantity: 4, unitName: "m", makes: [], description: "" }],
};

function show(saveReply = ok(null, { overrideCc: ["ravi@deccan.example"], overrideBcc: [] })) {
  const requests = serveByPath({
    [invitationRecipientInfoRequest.path]: ok({ ccList: ["desk@firm.example"], bccList: [], invitationCc: [], invitationBcc: [] }),
    [invitationRecipientsSaveRequest.path]: saveReply,
    [cartLineRemoveRequest.path]: ok(null),
    "/api/v1/records/supplier-contact-person/view": ok([{ _id: "c1", name: "Ravi", email: "ravi@deccan.example" }]),
  });
  const onChanged = vi.fn();
  const onClose = vi.fn();
  renderWithModalStack(
    "/",
    <EditRfqModal eventId="ev1" group={GROUP} canSearchCp onChanged={onChanged} onClose={onClose} openAttachments={() => {}} />,
  );
  return { requests, onChanged, onClose };
}

describe("editing one vendor's RFQ", () => {
  it("shows only the addresses the service stored, with the picked labels", async () => {
    const { onChanged, requests } = show();
    fireEvent.click(screen.getByRole("button", { name: "Options" }));
    fireEvent.click(screen.getByRole("button", { name: "Recipients" }));
    fireEvent.click(await screen.findByRole("button", { name: "CC Ravi" }));
    fireEvent.change(screen.getByRole("textbox", { name: "Custom email" }), { target: { value: "dropped@partner.example" } });
    fireEvent.click(screen.getByRole("button", { name: "CC" }));
    fireEvent.click(screen.getByRole("button", { name: "Done (2 added)" }));
    await waitFor(() => expect(onChanged).toHaveBeenCalled());
    expect(requests.find((request) => request.url.endsWith("save-supplier-recipients"))?.body.overrideCc).toEqual([
      "ravi@deccan.example",
      "dropped@partner.example",
    ]);
    expect(screen.getByText("Recipients for this RFQ")).toBeInTheDocument();
    expect(screen.getByText("Ravi <ravi@deccan.example>")).toBeInTheDocument();
    expect(screen.queryByText("dropped@partner.example")).toBeNull();
    expect(screen.getByText("2 total · 1 firm, 1 added")).toBeInTheDocument();
  });

  it("warns before removing the last line and closes once the vendor has none", async () => {
    const { onChanged, onClose } = show();
    fireEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(
      await screen.findByText("Remove MSP-25 from Deccan? This is the last item — the supplier will be dropped from the cart."),
    ).toBeInTheDocument();
    fireEvent.click(screen.getAllByRole("button", { name: "Remove" }).at(-1)!);
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onChanged).toHaveBeenCalled();
  });
});
