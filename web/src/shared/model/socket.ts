import { z } from "zod";
import { partialPermissionSchema } from "./permissions/permissionSchema";

/**
 * Frames of the session WebSocket at "/ws". Every frame is JSON text; the client
 * sends its version as the query parameter `v`.
 */

export const socketPath = "/ws";

/** Close codes by which the service ends a session. */
export const socketCloseCodes = {
  /** Another window of the same user took over (with `replacedCloseReason`). */
  replaced: 1000,
  signedInElsewhere: 4001,
  signedOut: 4002,
  /** The socket ends without any other reaction on the client (the service uses it after "version-mismatch"). */
  endedQuietly: 4003,
  endedQuietlyToo: 4004,
} as const;

/** The reason that marks a code-1000 close as a replaced session; any other 1000 reconnects. */
export const replacedCloseReason = "Replaced by new connection";

/** Close codes after which the client never reconnects. */
export const finalCloseCodes: readonly number[] = [4001, 4002, 4003, 4004];

// ---- session payload -----------------------------------------------------

/** The signed-in user as `initMessage` delivers it (`userData`); further keys pass through. */
export const sessionUserSchema = z.looseObject({
  _id: z.string(),
  username: z.string(),
  name: z.string().optional(),
  role: z.string().optional(),
  email: z.string().optional(),
  address: z.array(z.string()).optional(),
  isFirstLogin: z.boolean().optional(),
  /** The tree as the service holds it; a missing key reads as not granted. */
  permissions: partialPermissionSchema,
});
export type SessionUser = z.infer<typeof sessionUserSchema>;

/** The firm's own address block. */
export const firmAddressSchema = z.object({
  house: z.string(),
  street: z.string(),
  city: z.string(),
  state: z.string(),
  country: z.string(),
  pincode: z.string(),
});

/** The firm profile carried by `initMessage`. */
export const sessionFirmSchema = z.object({
  username: z.string().optional(),
  name: z.string().optional(),
  email: z.string().optional(),
  logo: z.string().nullable().optional(),
  address: firmAddressSchema.partial().nullable().optional(),
  aiFeaturesEnabled: z.boolean().optional(),
});
export type SessionFirm = z.infer<typeof sessionFirmSchema>;

/** The firm's storage usage; the service decides the thresholds. */
export const storageStateSchema = z.object({
  /** Used share as a fraction, 0 to 1. */
  percent: z.number(),
  usedBytes: z.number(),
  quotaBytes: z.number(),
  warn: z.boolean(),
  blockRoutes: z.boolean(),
});
export type StorageState = z.infer<typeof storageStateSchema>;

export const initMessagePayloadSchema = z.object({
  /** A platform operator's session: the client signs it out. */
  isAdmin: z.boolean(),
  userData: sessionUserSchema,
  /** The session token the client sends as header `sessiontoken`. */
  currentSession: z.string(),
  firm: sessionFirmSchema.optional(),
  storage: storageStateSchema.optional(),
});
export type InitMessagePayload = z.infer<typeof initMessagePayloadSchema>;

// ---- frames from the service ---------------------------------------------

export const versionMismatchFrameSchema = z.object({ type: z.literal("version-mismatch") });
export const initMessageFrameSchema = z.object({ type: z.literal("initMessage"), payload: initMessagePayloadSchema });
export const replyFrameSchema = z.object({ type: z.literal("req-res"), uuid: z.string(), payload: z.unknown() });
export const pushFrameSchema = z.object({ type: z.literal("pub-sub"), event: z.string(), payload: z.unknown() });

export const serviceFrameSchema = z.discriminatedUnion("type", [
  versionMismatchFrameSchema,
  initMessageFrameSchema,
  replyFrameSchema,
  pushFrameSchema,
]);
export type ServiceFrame = z.infer<typeof serviceFrameSchema>;

// ---- frames to the service -----------------------------------------------

export const subscribeEvent = "__subscribe";
export const unsubscribeEvent = "__unsubscribe";

export const requestFrameSchema = z.object({
  type: z.literal("req-res"),
  route: z.string().min(1).max(200),
  uuid: z.string().min(1).max(100),
  payload: z.unknown(),
});
export const subscriptionFrameSchema = z.object({
  type: z.literal("pub-sub"),
  event: z.enum([subscribeEvent, unsubscribeEvent]),
  payload: z.object({ event: z.string().min(1).max(200) }),
});

export const clientFrameSchema = z.discriminatedUnion("type", [requestFrameSchema, subscriptionFrameSchema]);
export type ClientFrame = z.infer<typeof clientFrameSchema>;
