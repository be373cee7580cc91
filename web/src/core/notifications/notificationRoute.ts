import type { NotificationLink } from "./notificationTypes";

const encode = (value: string | undefined) => encodeURIComponent(value ?? "");

/** The staff application's address for each kind of linked record. */
const addressByKind: Record<string, (link: NotificationLink) => string> = {
  enquiry: (link) => `/enquiry/view/${encode(link.id)}`,
  "sales-order": (link) => `/enquiry/orders/${encode(link.id)}`,
  "purchase-order": (link) => `/procurement/purchase-orders/view/${encode(link.id)}`,
  inventory: () => "/inventory/in-stock",
  leave: () => "/human-resources/leave",
  expense: () => "/human-resources/expences",
  settings: () => "/settings",
  "rfq-event": (link) =>
    `/procurement/event/${encode(link.id)}` + (link.id2 ? `/vendor/${encode(link.id2)}` : ""),
};

/** The in-app address a notification's link opens, or nothing for no link or an unknown kind. */
export function notificationRoute(link: NotificationLink | null | undefined): string | undefined {
  if (!link || typeof link.kind !== "string") return undefined;
  const address = Object.hasOwn(addressByKind, link.kind) ? addressByKind[link.kind] : undefined;
  return address?.(link);
}
