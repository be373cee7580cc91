import { z } from "zod";
import { defineRequest } from "./serviceRequest";

/** Where a notification points: a record of the staff application. */
export const notificationLinkSchema = z.object({ kind: z.string(), id: z.string().optional(), id2: z.string().optional() });

/** "enabled": toast and OS notification; "in-app": toast only; any other mode is stored silently. */
export const notificationItemSchema = z.looseObject({
  _id: z.string(),
  message: z.string().optional(),
  description: z.string().optional(),
  mode: z.string().optional(),
  link: notificationLinkSchema.nullish(),
  read: z.boolean().optional(),
  seenAt: z.string().nullish(),
});
export type NotificationItem = z.infer<typeof notificationItemSchema>;

const unreadCount = z.object({ count: z.number() });

export const unreadNotificationCountRequest = defineRequest("/api/v1/notifications/unread-count", { body: z.object({}), reply: unreadCount });

export const notificationListRequest = defineRequest("/api/v1/notifications/list", {
  body: z.object({ limit: z.number().int().min(1).max(100).default(25), skip: z.number().int().min(0).default(0) }),
  reply: z.object({ items: z.array(notificationItemSchema), hasMore: z.boolean() }),
});

export const notificationPrefsRequest = defineRequest("/api/v1/notifications/prefs/get", {
  body: z.object({}),
  reply: z.object({
    prefs: z.record(z.string(), z.unknown()),
    catalogue: z.array(z.object({ key: z.string(), modes: z.array(z.string()) })),
  }),
});

/** No ids marks every notification read. */
export const markNotificationsReadRequest = defineRequest("/api/v1/notifications/mark-read", {
  body: z.object({ ids: z.array(z.string().max(24)).max(500).default([]) }),
  reply: unreadCount,
});

/** Mails the assistant has staged, waiting for review. */
export const aiStagedCountsRequest = defineRequest("/api/v1/ai/staged/counts", { body: z.object({}), reply: z.object({ total: z.number() }) });
