import { mailQueueSchemas, purchaseOrderQueueSchema } from "./mailQueues";
import { isNotificationStateEvent, notificationCategories, notificationCategoryLabels } from "../notifications";

const ID = "64b7f0c2a1d3e4f5a6b7c8d9";
const base = {
  emailAccountId: ID,
  subject: "PO",
  body: "<p>Please find attached</p>",
  queuedBy: ID,
  approvedBy: ID,
  queuedAt: 1,
  approvedAt: 2,
  status: "QUEUED",
};

describe("mail queues", () => {
  it("has six queues that share the entry fields and default their send type", () => {
    expect(Object.keys(mailQueueSchemas)).toHaveLength(6);
    expect(purchaseOrderQueueSchema.parse({ ...base, purchaseOrderId: ID })).toMatchObject({
      to: [],
      cc: [],
      bcc: [],
      attachments: [],
      currentAttempt: 0,
      sendType: "po",
    });
    expect(purchaseOrderQueueSchema.safeParse({ ...base, purchaseOrderId: ID, sendType: "followup" }).success).toBe(false);
    expect(purchaseOrderQueueSchema.safeParse({ ...base, purchaseOrderId: ID, status: "DONE" }).success).toBe(false);
  });
});

describe("notifications", () => {
  it("lists the categories with their labels and tells state events from items", () => {
    expect(notificationCategories.map((c) => notificationCategoryLabels[c])).toEqual(["General", "Enquiry", "Purchase", "Inventory", "HR"]);
    expect(isNotificationStateEvent({ kind: "state", ids: [] })).toBe(true);
    expect(isNotificationStateEvent({ kind: "item" })).toBe(false);
    expect(isNotificationStateEvent("state")).toBe(false);
    expect(isNotificationStateEvent(null)).toBe(false);
  });
});
