import { describe, expect, it } from "vitest";
import { enquiryMenuGroups, type MenuEnquiry } from "./enquiryMenu";

type Rights = Record<string, Record<string, boolean | undefined> | undefined>;

const SALES_ACTIONS: Rights = { enquiry: { edit: true, add: true, createOffer: true, markLost: true, delete: true } };

/** The menu as "Group: Entry (description)" lines, disabled entries marked. */
function menuLines(enquiry: MenuEnquiry, permissions: Rights): string[] {
  return enquiryMenuGroups(enquiry, permissions).flatMap((group) =>
    group.entries.map((entry) => `${group.title ?? "—"}: ${entry.title} (${entry.description})${entry.disabled ? " [disabled]" : ""}`),
  );
}

const groupTitles = (enquiry: MenuEnquiry, permissions: Rights) => enquiryMenuGroups(enquiry, permissions).map((group) => group.title ?? "—");

describe("the enquiry menu", () => {
  const queuedSubmitted: MenuEnquiry = { currentStatus: "submitted", isQueued: true };

  it.each([
    {
      name: "a queued submitted enquiry for a user with every right",
      enquiry: queuedSubmitted,
      permissions: { admin: { isAdmin: true } },
      has: [
        "Actions: Revise (Unqueue first to modify) [disabled]",
        "Actions: Approve & Send (Review queued & dispatch)",
        "Actions: Unqueue (Unlock for further edits)",
      ],
      lacks: ["Actions: Send Quotation (Email quotation to customer)"],
    },
    {
      name: "a queued enquiry without the send right",
      enquiry: queuedSubmitted,
      permissions: { enquiry: { edit: true, createOffer: true, queueOffer: true } },
      has: ["Actions: Unqueue (Unlock for further edits)"],
      lacks: ["Actions: Approve & Send (Review queued & dispatch)", "Actions: Send Quotation (Email quotation to customer)"],
    },
    {
      name: "a queued enquiry without the queue right",
      enquiry: queuedSubmitted,
      permissions: { enquiry: { edit: true, sendOffer: true } },
      has: ["Actions: Approve & Send (Review queued & dispatch)"],
      lacks: ["Actions: Unqueue (Unlock for further edits)"],
    },
    {
      name: "a poArrived enquiry without the right to edit arrived orders",
      enquiry: { currentStatus: "poArrived", po: { hasPoArrived: true } },
      permissions: { enquiry: { edit: true, convertToSalesOrder: true } },
      has: [
        "Documents & Charges: Edit PO (Update PO details)",
        "Documents & Charges: Additional Charges (View additional charges)",
        "Actions: Convert to Sales Order (Create a sales order and deliver)",
      ],
      lacks: ["Actions: Edit (Edit — status reverts to pending)"],
    },
    {
      name: "a poArrived enquiry with the right to edit arrived orders",
      enquiry: { currentStatus: "poArrived", po: { hasPoArrived: true } },
      permissions: { enquiry: { edit: true, editAlreadyOrderArrived: true } },
      has: ["Actions: Edit (Edit — status reverts to pending)", "Documents & Charges: Additional Charges (View additional charges)"],
      lacks: [],
    },
    {
      name: "a submitted enquiry without a PO",
      enquiry: { currentStatus: "submitted", po: null },
      permissions: SALES_ACTIONS,
      has: [
        "Documents & Charges: Attach PO (Attach PO document)",
        "Actions: Revise (Revise — status reverts to pending)",
        "Actions: Mark as Lost (Customer did not place an order)",
        "—: Delete (Permanently remove this enquiry)",
      ],
      lacks: ["Documents & Charges: Additional Charges (View additional charges)"],
    },
    {
      name: "a pending enquiry without a PO",
      enquiry: { currentStatus: "pending" },
      permissions: SALES_ACTIONS,
      has: ["Actions: Edit (Modify enquiry details)", "Documents & Charges: Additional Charges (Transport, handling, etc.)"],
      lacks: ["Documents & Charges: Attach PO (Attach PO document)", "Actions: Mark as Lost (Customer did not place an order)"],
    },
    {
      name: "a lost enquiry",
      enquiry: { currentStatus: "lost" },
      permissions: SALES_ACTIONS,
      has: ["Actions: Convert to Submitted (Reopen this lost enquiry)"],
      lacks: ["Actions: Mark as Lost (Customer did not place an order)", "Actions: Send Quotation (Email quotation to customer)"],
    },
    {
      name: "a lost enquiry still marked queued",
      enquiry: { currentStatus: "lost", isQueued: true },
      permissions: { admin: { isAdmin: true } },
      has: [],
      lacks: ["Actions: Approve & Send (Review queued & dispatch)"],
    },
    {
      name: "an enquiry revised back to pending after its PO arrived",
      enquiry: { currentStatus: "pending", po: { hasPoArrived: true } },
      permissions: SALES_ACTIONS,
      has: [],
      lacks: ["Documents & Charges: Edit PO (Update PO details)"],
    },
    {
      name: "a user without the edit right",
      enquiry: { currentStatus: "pending" },
      permissions: { enquiry: { view: true, createOffer: true } },
      has: ["Documents & Charges: Additional Charges (View additional charges)"],
      lacks: ["Documents & Charges: Additional Charges (Transport, handling, etc.)"],
    },
    {
      name: "notes for a user who may read but not change them",
      enquiry: { currentStatus: "pending" },
      permissions: { enquiry: { viewUniversalNotes: true } },
      has: ["Documents & Charges: Universal Notes (View shared notes)"],
      lacks: ["Documents & Charges: Universal Notes (Notes & files for reference)"],
    },
  ])("$name", ({ enquiry, permissions, has, lacks }) => {
    const lines = menuLines(enquiry, permissions);
    for (const line of has) expect(lines).toContain(line);
    for (const line of lacks) expect(lines).not.toContain(line);
  });

  it.each([
    { name: "no right at all", permissions: {}, groups: ["Documents & Charges", "Logs"] },
    { name: "one procurement right", permissions: { procurement: { viewCart: true } }, groups: ["Documents & Charges", "Procurement", "Logs"] },
    { name: "one action right", permissions: { enquiry: { add: true } }, groups: ["Actions", "Documents & Charges", "Logs"] },
    { name: "an administrator", permissions: { admin: { isAdmin: true } }, groups: ["Actions", "Documents & Charges", "Procurement", "Logs", "—"] },
  ])("lists only the groups with an entry: $name", ({ permissions, groups }) => {
    expect(groupTitles({ currentStatus: "submitted" }, permissions)).toEqual(groups);
  });

  it("gives the sales user of the seed none of the entries its rights leave out", () => {
    const lines = menuLines({ currentStatus: "submitted" }, { enquiry: { view: true, add: true, edit: true, createOffer: true } });
    for (const title of ["Attachments", "Universal Notes", "Associated Party Expense", "Mark as Lost", "Delete"]) {
      expect(lines.some((line) => line.includes(`: ${title} (`))).toBe(false);
    }
  });
});
