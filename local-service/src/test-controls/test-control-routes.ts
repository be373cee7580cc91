import type { FastifyInstance } from "fastify";
import { z } from "zod";
import { ApiError } from "../http/api-error.ts";
import { sendReply } from "../http/api-handler.ts";
import { ok, type Reply } from "../http/reply.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { deliverNotification, newNotificationSchema } from "../routes/notification-routes.ts";
import { issueRestoreToken } from "../routes/restore-routes.ts";
import { fileKind, findFirmByUsername, findUser } from "../users/user-records.ts";
import { vendorDispatchQueueKind } from "../routes/procurement/sourcing-store.ts";
import { changeQuotationQueueStatus, queueStatusChange } from "../routes/sales/quotation-queue-status.ts";
import { changeDispatchQueueStatus, findFirmDispatchEntry } from "../routes/procurement/dispatch-queue-status.ts";
import { changePurchaseOrderMailStatus, findFirmPurchaseOrderMail } from "../routes/procurement/po-queue-status.ts";
import { loadPurchaseOrderFixtures } from "./purchase-order-fixtures.ts";
import { setPurchaseOrderCharges } from "./purchase-order-charges.ts";

export const testControlPrefix = "/__test/";

const userRef = { firmUsername: z.string().default("demo"), username: z.string().min(1) };

const schemas = {
  closeSocket: z.object({
    ...userRef,
    code: z
      .number()
      .int()
      .refine((code) => code === 1000 || (code >= 3000 && code <= 4999), {
        error: "code must be 1000 or 3000–4999",
      }),
    reason: z.string().max(120).default(""),
  }),
  user: z.object(userRef),
  initMessage: z.object({
    ...userRef,
    /** Merged into the payload: top-level keys replace, objects (`userData`, `firm`) merge one level down. */
    patch: z.record(z.string(), z.unknown()),
    times: z.number().int().min(1).optional(),
  }),
  notify: newNotificationSchema.extend(userRef),
  restoreToken: z.object({ firmUsername: z.string().default("demo"), lifetimeMs: z.number().int().min(0).optional() }),
  failPath: z.object({
    path: z.string().startsWith("/api/"),
    status: z.number().int().min(400).max(599),
    message: z.string().default("Injected failure"),
    code: z.string().default("TEST_FAULT"),
    data: z.unknown().default(null),
    times: z.number().int().min(1).optional(),
  }),
};

function userIdOf(ctx: ServiceContext, ref: { firmUsername: string; username: string }): string {
  const firm = findFirmByUsername(ctx.store, ref.firmUsername);
  const user = firm && findUser(ctx.store, firm._id, ref.username);
  if (!user) throw new ApiError(404, "NOT_FOUND", `No user ${ref.firmUsername}/${ref.username}`);
  return user._id;
}

const controls: Record<string, (ctx: ServiceContext, body: unknown) => Promise<Reply> | Reply> = {
  /** Makes the service close a user's socket with a given code and reason. */
  "close-socket": (ctx, body) => {
    const request = parseBody(schemas.closeSocket, body);
    return ok({ closed: ctx.sockets.closeUser(userIdOf(ctx, request), request.code, request.reason) });
  },
  /** Sends the "version-mismatch" frame on a user's socket. */
  "version-mismatch": (ctx, body) => ok({ sent: ctx.sockets.sendVersionMismatch(userIdOf(ctx, parseBody(schemas.user, body))) }),
  /** Answers a service path with a given status until cleared (or `times` requests). */
  "fail-path": (ctx, body) => {
    const { path, times, ...fault } = parseBody(schemas.failPath, body);
    ctx.faults.set(path, { ...fault, remaining: times });
    return ok();
  },
  "clear-faults": (ctx) => {
    ctx.faults.clear();
    ctx.sockets.clearInitPatches();
    return ok();
  },
  /** Changes a user's next `initMessage` frames (`times` of them, or all until "clear-faults"). */
  "init-message": (ctx, body) => {
    const { patch, times, ...user } = parseBody(schemas.initMessage, body);
    ctx.sockets.patchInitMessages(userIdOf(ctx, user), patch, times);
    return ok();
  },
  /** The last password-recovery code "mailed" to a user. */
  "recovery-code": (ctx, body) => {
    const request = parseBody(schemas.user, body);
    const code = ctx.outbox.lastRecoveryCode(request.firmUsername, request.username);
    if (!code) throw new ApiError(404, "NOT_FOUND", "No recovery code was sent to this user");
    return ok({ code });
  },
  /** Pushes a "notification" to a user (stored, and sent on the user's socket). */
  notify: (ctx, body) => {
    const { firmUsername, username, ...fields } = parseBody(schemas.notify, body);
    return ok(deliverNotification(ctx, userIdOf(ctx, { firmUsername, username }), fields));
  },
  /** Issues a restore-link token for a firm; `lifetimeMs` 0 gives one that has already expired. */
  "restore-token": (ctx, body) => {
    const { firmUsername, lifetimeMs } = parseBody(schemas.restoreToken, body);
    const firm = findFirmByUsername(ctx.store, firmUsername);
    if (!firm) throw new ApiError(404, "NOT_FOUND", `No firm ${firmUsername}`);
    return ok({ token: issueRestoreToken(ctx, firm._id, lifetimeMs ?? undefined) });
  },
  /** Moves a quotation, vendor or purchase-order mail queue item to PROCESSING, SUCCESS or FAILED as the mail worker would. */
  "quotation-queue-status": (ctx, body) => {
    const firm = firmNamedIn(ctx, body);
    const vendorMail = findFirmDispatchEntry(ctx, firm._id, (body as { queueId?: unknown } | null)?.queueId);
    if (vendorMail) return ok(changeDispatchQueueStatus(ctx, vendorMail, parseBody(queueStatusChange, body)));
    const purchaseOrderMail = findFirmPurchaseOrderMail(ctx, firm._id, (body as { queueId?: unknown } | null)?.queueId);
    if (purchaseOrderMail) return ok(changePurchaseOrderMailStatus(ctx, purchaseOrderMail, parseBody(queueStatusChange, body)));
    return ok(changeQuotationQueueStatus(ctx, firm._id, body));
  },
  /** One purchase order in each status (those sent with a delivered first PO mail); answers their ids by status. */
  "purchase-order-fixtures": (ctx, body) => ok(loadPurchaseOrderFixtures(ctx, firmNamedIn(ctx, body)._id, body)),
  /** Sets a purchase order's additional charges as read back by view-one. */
  "purchase-order-charges": (ctx, body) => ok(setPurchaseOrderCharges(ctx, firmNamedIn(ctx, body)._id, body)),
  /** The firm's vendor mails not sent yet (the seed's sent ones left out), each with its RFQ PDF's bytes in base64. */
  "rfq-queue-pdfs": (ctx, body) => {
    const firm = firmNamedIn(ctx, body);
    return ok(
      ctx.store
        .list(vendorDispatchQueueKind, firm._id, (entry) => entry.status !== "SUCCESS")
        .map((entry) => {
          const file = ctx.store.get(fileKind, String(entry.pdfFileId));
          return { queueId: entry._id, to: entry.to, pdf: file ? Buffer.from(file.bytes as Uint8Array).toString("base64") : null };
        }),
    );
  },
  /** Back to the seed: records, sessions, sockets, faults and mails. */
  reset: async (ctx) => {
    ctx.sockets.clearInitPatches();
    await ctx.reseed();
    return ok();
  },
};

/** The firm of the body's `firmUsername` (the demo firm when none is named). */
function firmNamedIn(ctx: ServiceContext, body: unknown) {
  const firm = findFirmByUsername(ctx.store, parseBody(z.object({ firmUsername: z.string().default("demo") }).loose(), body).firmUsername);
  if (!firm) throw new ApiError(404, "NOT_FOUND", "No such firm");
  return firm;
}

function isLoopback(address: string | undefined): boolean {
  return address === "127.0.0.1" || address === "::1" || address === "::ffff:127.0.0.1";
}

/** Test controls: on only when the service was started for tests, and only for loopback callers. */
export function registerTestControls(app: FastifyInstance, ctx: ServiceContext): void {
  app.all(`${testControlPrefix}*`, {
    onRequest: async (request) => {
      const origin = request.headers.origin;
      if (!ctx.config.testControls || !isLoopback(request.socket.remoteAddress) || (origin !== undefined && !ctx.origins.isOwnOrigin(origin))) {
        throw new ApiError(404, "NOT_FOUND", "No such request.");
      }
      const name = request.url.split("?")[0]!.slice(testControlPrefix.length);
      if (!Object.hasOwn(controls, name) || request.method !== "POST") throw new ApiError(404, "NOT_FOUND", "No such test control.");
    },
    handler: async (request, reply) => {
      const control = controls[request.url.split("?")[0]!.slice(testControlPrefix.length)]!;
      return sendReply(reply, await control(ctx, request.body ?? {}));
    },
  });
}
