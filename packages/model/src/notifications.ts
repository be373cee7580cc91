export const notificationCategories = ["general", "enquiry", "purchase", "inventory", "hr"] as const;
export type NotificationCategory = (typeof notificationCategories)[number];

export const notificationCategoryLabels: Readonly<Record<NotificationCategory, string>> = Object.freeze({
  general: "General",
  enquiry: "Enquiry",
  purchase: "Purchase",
  inventory: "Inventory",
  hr: "HR",
});

/** A state event (read, unread or delete of listed notifications) rather than a notification item. */
export function isNotificationStateEvent(payload: unknown): payload is { kind: "state" } & Record<string, unknown> {
  return typeof payload === "object" && payload !== null && (payload as { kind?: unknown }).kind === "state";
}
