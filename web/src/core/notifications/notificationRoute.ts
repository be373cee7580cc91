import type { NotificationLink } from "./notificationTypes";

const encode = (value: string | undefined) => encodeURIComponent(value ?? "");

/** The staff application's address for each kind of linked record. */
const addressByKind: Record<string, (link: NotificationLink) => string> = {
  enquiry: (link) => `/enquiry/view/${encode(link.id)}`,
  "sales-order": (link) => `/enquiry/orders/${encode(link.id)}`,
  "purchase-order": (link) => `/procurement/purchase-orders/view/${encode(link.id)}`,
  inventory: () => "/inventory/in-stock",
  // Leave applications live on the attendance page's "Leaves" tab.
  leave: () => "/human-resources/attendance",
  expense: () => "/human-resources/expences",
  settings: () => "/settings",
  // The procurement enquiries page opens the event, and the quotation over it, from its query.
  "rfq-event": (link) => `/procurement/enquiries?eventId=${encode(link.id)}` + (link.id2 ? `&quotationId=${encode(link.id2)}` : ""),
};

/** Every link kind that opens an address. */
export const notificationLinkKinds: readonly string[] = Object.keys(addressByKind);

/** The in-app address a notification's link opens, or nothing for no link or an unknown kind. */
export function notificationRoute(link: NotificationLink | null | undefined): string | undefined {
  if (!link || typeof link.kind !== "string") return undefined;
  const address = Object.hasOwn(addressByKind, link.kind) ? addressByKind[link.kind] : undefined;
  return address?.(link);
}
