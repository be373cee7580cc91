import type { PartialPermissionTree } from "@vornhal/model/permissions";
import type { EnquiryOperation, EnquiryState } from "@vornhal/model/records/enquiryLifecycle";
import { canEditAdditionalCharges, canEditEnquiry, isEnquiryOperationOffered } from "./enquiryRules";

const admin: PartialPermissionTree = { admin: { isAdmin: true } };
const allRights: PartialPermissionTree = {
  enquiry: { markLost: true, queueOffer: true, convertToSalesOrder: true, delete: true, edit: true, editAlreadyOrderArrived: true },
};
const editOnly: PartialPermissionTree = { enquiry: { edit: true } };

const offered = (enquiry: EnquiryState, permissions: PartialPermissionTree = allRights) =>
  (["markLost", "reopenLost", "unqueue", "convertToOrder"] as EnquiryOperation[]).filter((operation) =>
    isEnquiryOperationOffered(operation, enquiry, permissions),
  );

describe("lifecycle operations offered", () => {
  it.each<[string, EnquiryState, EnquiryOperation[]]>([
    ["submitted", { currentStatus: "submitted" }, ["markLost"]],
    ["lost", { currentStatus: "lost" }, ["reopenLost"]],
    ["regret", { currentStatus: "regret" }, []],
    ["poArrived with the PO flag", { currentStatus: "poArrived", po: { hasPoArrived: true } }, ["convertToOrder"]],
    ["poArrived without the PO flag", { currentStatus: "poArrived", po: { hasPoArrived: false } }, []],
    ["submitted with the PO flag", { currentStatus: "submitted", po: { hasPoArrived: true } }, ["markLost"]],
    ["queued pending", { currentStatus: "pending", isQueued: true }, ["unqueue"]],
  ])("%s", (_label, enquiry, expected) => {
    expect(offered(enquiry)).toEqual(expected);
    expect(offered(enquiry, admin)).toEqual(expected);
  });

  it("offers nothing without the rights, delete only with its own", () => {
    const sales: PartialPermissionTree = { enquiry: { view: true, edit: true }, admin: { isAdmin: false } };
    expect(offered({ currentStatus: "submitted", isQueued: true }, sales)).toEqual([]);
    expect(isEnquiryOperationOffered("delete", { currentStatus: "pending" }, sales)).toBe(false);
    expect(isEnquiryOperationOffered("delete", { currentStatus: "regret" }, { enquiry: { delete: true } })).toBe(true);
  });
});

describe("the edit rule and the queue lock", () => {
  it.each<[string, EnquiryState, PartialPermissionTree | undefined, boolean]>([
    ["queued, administrator", { currentStatus: "pending", isQueued: true }, admin, false],
    ["queued, every right", { currentStatus: "submitted", isQueued: true }, allRights, false],
    ["unqueued again", { currentStatus: "submitted", isQueued: false }, editOnly, true],
    ["poArrived with edit only", { currentStatus: "poArrived" }, editOnly, false],
    ["poArrived with the arrived-order right", { currentStatus: "poArrived" }, allRights, true],
    ["no edit right", { currentStatus: "pending" }, { enquiry: { view: true } }, false],
    ["signed out", { currentStatus: "pending" }, undefined, false],
  ])("%s", (_label, enquiry, permissions, expected) => {
    expect(canEditEnquiry(enquiry, permissions)).toBe(expected);
  });

  it.each([
    ["an editor of a submitted enquiry", { currentStatus: "submitted" }, editOnly, true],
    ["an administrator", { currentStatus: "pending" }, admin, true],
    ["a user the service refuses for want of the edit right", { currentStatus: "submitted" }, { enquiry: { view: true } }, false],
    ["a queued enquiry", { currentStatus: "submitted", isQueued: true }, allRights, false],
    ["an enquiry whose PO arrived", { currentStatus: "poArrived" }, allRights, false],
  ])("charges of %s are editable: %s", (_label, enquiry, permissions, expected) => {
    expect(canEditAdditionalCharges(enquiry, permissions)).toBe(expected);
  });
});
