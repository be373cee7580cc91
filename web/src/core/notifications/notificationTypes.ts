import type { NotificationItem } from "@vornhal/model/requests";

export type { NotificationItem };
/** Where a notification points: a record of the staff application. */
export type NotificationLink = NonNullable<NotificationItem["link"]>;

export type NotificationStateMessage = { kind: "state"; action: "read" | "unread" | "delete"; ids?: string[] };
