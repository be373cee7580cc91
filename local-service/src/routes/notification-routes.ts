import { z } from "zod";
import { notificationCategories } from "@vornhal/model/notifications";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { newObjectId } from "../store/object-id.ts";
import {
  markNotificationsReadRequest,
  notificationListRequest,
  notificationPrefsRequest,
  unreadNotificationCountRequest,
} from "@vornhal/model/requests";

export const notificationEvent = "notification";
/** The most notifications the stand-in keeps per user; older ones are dropped. */
const keptPerUser = 200;

export interface StoredNotification {
  _id: string;
  message: string;
  description: string;
  mode: string;
  link: { kind: string; id?: string; id2?: string } | null;
  read: boolean;
  seenAt: string | null;
  createdAt: string;
}

export const newNotificationSchema = z.object({
  message: z.string().min(1).max(200),
  description: z.string().max(1_000).default(""),
  mode: z.string().max(20).default("enabled"),
  link: z
    .object({ kind: z.string().max(40), id: z.string().max(100).optional(), id2: z.string().max(100).optional() })
    .nullable()
    .default(null),
  read: z.boolean().default(false),
});

/** Each user's notifications, newest first, kept per running service. */
const inboxes = new WeakMap<ServiceContext, Map<string, StoredNotification[]>>();

function inboxOf(ctx: ServiceContext, userId: string): StoredNotification[] {
  let byUser = inboxes.get(ctx);
  if (!byUser) inboxes.set(ctx, (byUser = new Map()));
  let inbox = byUser.get(userId);
  if (!inbox) byUser.set(userId, (inbox = []));
  return inbox;
}

/** Stores a notification for a user and pushes it on the user's socket as a "notification" event. */
export function deliverNotification(ctx: ServiceContext, userId: string, input: z.input<typeof newNotificationSchema>): StoredNotification {
  const fields = newNotificationSchema.parse(input);
  const item: StoredNotification = {
    _id: newObjectId(),
    ...fields,
    seenAt: fields.read ? new Date().toISOString() : null,
    createdAt: new Date().toISOString(),
  };
  const inbox = inboxOf(ctx, userId);
  inbox.unshift(item);
  inbox.splice(keptPerUser);
  ctx.sockets.pushToUser(userId, notificationEvent, item);
  return item;
}

/**
 * The signed-in user's own notifications. Changes made here
 * are pushed to the user's socket as state messages, as a change on another device would be.
 */
export function notificationRoutes(ctx: ServiceContext): Route[] {
  const session = { kind: "session" } as const;
  const unread = (userId: string) => inboxOf(ctx, userId).filter((item) => !item.read).length;
  return [
    signedInRoute({
      request: unreadNotificationCountRequest,
      access: session,
      handle: ({ session: s }) => ok({ count: unread(s!.userId) }),
    }),
    signedInRoute({
      request: notificationListRequest,
      access: session,
      handle: ({ session: s, body }) => {
        const { limit, skip } = parseBody(notificationListRequest.body, body);
        const inbox = inboxOf(ctx, s!.userId);
        return ok({ items: inbox.slice(skip, skip + limit), hasMore: skip + limit < inbox.length });
      },
    }),
    signedInRoute({
      request: notificationPrefsRequest,
      access: session,
      handle: () =>
        ok({
          prefs: {},
          catalogue: notificationCategories.map((category) => ({ key: category, modes: ["enabled", "in-app", "off"] })),
        }),
    }),
    signedInRoute({
      request: markNotificationsReadRequest,
      access: session,
      handle: ({ session: s, body }) => {
        const { ids } = parseBody(markNotificationsReadRequest.body, body);
        const wanted = new Set(ids);
        const seenAt = new Date().toISOString();
        for (const item of inboxOf(ctx, s!.userId)) {
          if (!item.read && (ids.length === 0 || wanted.has(item._id))) Object.assign(item, { read: true, seenAt });
        }
        ctx.sockets.pushToUser(s!.userId, notificationEvent, { kind: "state", action: "read", ids });
        return ok({ count: unread(s!.userId) });
      },
    }),
  ];
}
