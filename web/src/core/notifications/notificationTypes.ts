/** Where a notification points: a record of the staff application. */
export type NotificationLink = { kind: string; id?: string; id2?: string };

/** "enabled": toast and OS notification; "in-app": toast only; any other mode is stored silently. */
export type NotificationItem = {
  _id: string;
  message?: string;
  description?: string;
  mode?: string;
  link?: NotificationLink | null;
  read?: boolean;
  seenAt?: string | null;
  [field: string]: unknown;
};

export type NotificationStateMessage = { kind: "state"; action: "read" | "unread" | "delete"; ids?: string[] };
