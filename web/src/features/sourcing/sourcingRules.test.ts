import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { lifecycleActionOf } from "./lifecycleActionDisplay";
import { formatQuotationAmount, lineTotal, netRate } from "./quotationMath";
import { eventActions, vendorActions, type VendorState } from "./sourcingActionRules";
import { eventStatusOf, invitationStatusOf, mailQueueStatusOf } from "./sourcingStatus";

const admin = { admin: { isAdmin: true } } as PartialPermissionTree;
const closer = { procurement: { cancelEnquiry: true } } as PartialPermissionTree;
const filler = { procurement: { fillQuotationOnBehalfOfVendor: true } } as PartialPermissionTree;

describe("status display", () => {
  it.each([
    ["event", eventStatusOf, "awarded", "Awarded", "success"],
    ["event", eventStatusOf, "draft", "Draft", "default"],
    ["invitation", invitationStatusOf, "cancelled", "Closed", "default"],
    ["invitation", invitationStatusOf, "no-bid", "No-bid", "danger"],
    ["invitation", invitationStatusOf, "on-hold", "on-hold", "default"],
    ["invitation", invitationStatusOf, "toString", "toString", "default"],
    ["mail", mailQueueStatusOf, "SUCCESS", "Sent", "success"],
    ["mail", mailQueueStatusOf, "QUEUED", "Queued", "warning"],
  ])("%s status %s reads %s", (_kind, statusOf, status, label, color) => {
    expect(statusOf(status as string)).toMatchObject({ label, color });
  });

  it('names each audit action, a close and a cancel alike, and an unknown one "Event"', () => {
    expect(["close", "cancel", "reopen", "po-generated", "escalate"].map((action) => lifecycleActionOf(action).label)).toEqual([
      "Closed",
      "Closed",
      "Reopened",
      "PO Generated",
      "Event",
    ]);
  });
});

describe("action rules", () => {
  const vendor = (patch: Partial<VendorState> = {}): VendorState => ({ eventStatus: "released", invitationStatus: "emailed", ...patch });

  it("never lets staff edit a quotation the supplier submitted through the portal, not even an administrator", () => {
    const byPortal = vendor({ invitationStatus: "quoted", quotation: { submittedVia: "token", lines: [{ isNoBid: false }] } });
    expect(vendorActions(byPortal, admin).fillQuotation).toEqual({ offered: false, disabled: false });
    const byStaff = vendor({ invitationStatus: "quoted", quotation: { submittedVia: "staff", lines: [] } });
    expect(vendorActions(byStaff, filler).fillQuotation).toEqual({ offered: true, disabled: false });
  });

  it("offers the fill action disabled while the supplier holds a portal draft", () => {
    expect(vendorActions(vendor({ hasDraft: true }), filler).fillQuotation).toEqual({ offered: true, disabled: true });
  });

  it.each([
    ["a closed event", vendor({ eventStatus: "closed" }), { close: false, reopen: false, followUp: false }],
    ["an emailed vendor", vendor(), { close: true, reopen: false, followUp: true }],
    ["a closed vendor", vendor({ invitationStatus: "cancelled" }), { close: false, reopen: true, followUp: false }],
    ["a no-bid vendor", vendor({ invitationStatus: "no-bid" }), { close: false, reopen: false, followUp: false }],
  ])("for %s offers close, reopen and follow-up as the states allow", (_label, state, expected) => {
    expect(vendorActions(state, admin)).toMatchObject(expected);
  });

  it("needs a right for each action and a bid line for a purchase order", () => {
    expect(eventActions("released", closer)).toEqual({ close: true, reopen: false });
    expect(eventActions("closed", closer)).toEqual({ close: false, reopen: false });
    expect(eventActions("closed", admin)).toEqual({ close: false, reopen: true });
    expect(vendorActions(vendor(), closer)).toMatchObject({ close: true, followUp: false });
    const allNoBid = vendor({ quotation: { submittedVia: "staff", lines: [{ isNoBid: true }] } });
    expect(vendorActions(allNoBid, admin).generatePurchaseOrder).toBe(false);
  });
});

describe("quotation arithmetic", () => {
  it("takes the discount off and adds the tax, shown en-IN with at most two decimals", () => {
    expect(formatQuotationAmount(netRate(100, 10, 18))).toBe("106.2");
    expect(formatQuotationAmount(lineTotal(100, 10, 18, 5))).toBe("531");
    expect(formatQuotationAmount(lineTotal(123456.789, 0, 0, 1))).toBe("1,23,456.79");
    expect(formatQuotationAmount(netRate(Number.NaN, 0, 0))).toBe("—");
    expect(formatQuotationAmount(Number.POSITIVE_INFINITY)).toBe("—");
  });
});
