import { z } from "zod";
import { firmAddressRead } from "./firm";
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
export const finalCloseCodes: readonly number[] = [
  socketCloseCodes.signedInElsewhere,
  socketCloseCodes.signedOut,
  socketCloseCodes.endedQuietly,
  socketCloseCodes.endedQuietlyToo,
];

// ---- session payload -----------------------------------------------------

/**
 * An optional field that the service may also send as `null`: null reads as absent,
 * so the reader's default applies.
 */
function optionalOrNull<T extends z.ZodType>(schema: T) {
  return schema
    .nullish()
    .transform((value) => value ?? undefined)
    .optional();
}

/** The signed-in user as `initMessage` delivers it (`userData`); further keys pass through. */
export const sessionUserSchema = z.looseObject({
  _id: z.string(),
  username: z.string(),
  name: optionalOrNull(z.string()),
  role: optionalOrNull(z.string()),
  email: optionalOrNull(z.string()),
  address: optionalOrNull(z.array(z.string())),
  isFirstLogin: optionalOrNull(z.boolean()),
  /** The tree as the service holds it; a missing tree, group or key reads as not granted. */
  permissions: partialPermissionSchema.nullish(),
});
export type SessionUser = z.infer<typeof sessionUserSchema>;

/** The firm profile carried by `initMessage`. */
export const sessionFirmSchema = z.object({
  username: optionalOrNull(z.string()),
  name: optionalOrNull(z.string()),
  email: optionalOrNull(z.string()),
  logo: z.string().nullable().optional(),
  address: firmAddressRead.partial().nullable().optional(),
  aiFeaturesEnabled: optionalOrNull(z.boolean()),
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
  /** A platform operator's session: the client signs it out. Absent reads as a staff session. */
  isAdmin: z.boolean().default(false),
  userData: sessionUserSchema,
  /** The session token the client sends as header `sessiontoken`. */
  currentSession: z.string().min(1),
  firm: sessionFirmSchema.nullish(),
  storage: storageStateSchema.nullish(),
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

// ---- reading frames ------------------------------------------------------

/** A frame read with a schema, or why it was refused. */
export type FrameReading<T> =
  | { ok: true; frame: T }
  | {
      ok: false;
      /** The frame's `type` when it was a JSON object, so a reader can tell which frame it lost. */
      type: unknown;
      /** Paths and rules that failed; never the frame's values (an init message carries the session token). */
      problem: string;
    };

/** Reads one frame's JSON text with `schema`; text that is not JSON or not of the shape is refused. */
export function readFrame<T>(schema: z.ZodType<T>, text: unknown): FrameReading<T> {
  if (typeof text !== "string") return { ok: false, type: undefined, problem: "not text" };
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return { ok: false, type: undefined, problem: "not JSON" };
  }
  const result = schema.safeParse(value);
  if (result.success) return { ok: true, frame: result.data };
  const type = value !== null && typeof value === "object" ? (value as { type?: unknown }).type : undefined;
  const problem = result.error.issues.map((issue) => `${issue.path.length > 0 ? issue.path.join(".") : "(frame)"}: ${issue.message}`).join("; ");
  return { ok: false, type, problem };
}
