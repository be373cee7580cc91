import { randomBytes } from "node:crypto";
import { restoreTokenCheckRequest, restoreUploadRequest } from "@vornhal/model/requests";
import { ApiError } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { publicRoute, type RequestHead, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { firmKind, userKind } from "../users/user-records.ts";

/** How long a restore link stays good. */
export const restoreTokenLifetimeMs = 24 * 60 * 60 * 1000;

interface RestoreToken {
  firmId: string;
  expiresAt: number;
  consumed: boolean;
}

/** The issued tokens, kept per running service. */
const tokensByService = new WeakMap<ServiceContext, Map<string, RestoreToken>>();

function tokensOf(ctx: ServiceContext): Map<string, RestoreToken> {
  let tokens = tokensByService.get(ctx);
  if (!tokens) tokensByService.set(ctx, (tokens = new Map()));
  return tokens;
}

/** Issues a one-time restore token for a firm (the Settings page's mailed link carries it). */
export function issueRestoreToken(ctx: ServiceContext, firmId: string, lifetimeMs = restoreTokenLifetimeMs): string {
  const token = randomBytes(24).toString("base64url");
  tokensOf(ctx).set(token, { firmId, expiresAt: Date.now() + lifetimeMs, consumed: false });
  return token;
}

/** The token's firm, or the refusal the restore page explains. */
function checkToken(ctx: ServiceContext, token: string | null | undefined) {
  const entry = token ? tokensOf(ctx).get(token) : undefined;
  if (!token || !entry) throw new ApiError(400, "MALFORMED", "This restore link is not valid.");
  if (entry.consumed) throw new ApiError(410, "CONSUMED", "This restore link has already been used.");
  if (Date.now() >= entry.expiresAt) throw new ApiError(410, "EXPIRED", "This restore link has expired.");
  const firm = ctx.store.get(firmKind, entry.firmId);
  if (!firm || firm.isDeleted === true) throw new ApiError(404, "FIRM_GONE", "This firm no longer exists.");
  return { entry, firm };
}

const tokenQuery = (query: RequestHead["query"]) => (typeof query.token === "string" ? query.token : undefined);

const isGzip = (bytes: Uint8Array) => bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;

/**
 * The restore page checks its link's token and uploads the archive
 * (field `archive`), authenticated by the token alone. The stand-in checks the archive is
 * gzip data, uses up the token and signs the firm's users out; it does not unpack archives.
 */
export function restoreRoutes(ctx: ServiceContext): Route[] {
  return [
    publicRoute({
      request: restoreTokenCheckRequest,
      access: { kind: "public" },
      handle: ({ body }) => {
        const { token } = parseBody(restoreTokenCheckRequest.body, body);
        const { firm } = checkToken(ctx, token);
        return ok({ firmName: firm.name ?? "", firmUsername: firm.username });
      },
    }),
    publicRoute({
      request: restoreUploadRequest,
      access: { kind: "public" },
      body: "multipart",
      // The link's token decides before a byte of the archive is read.
      beforeBody: ({ query }) => void checkToken(ctx, tokenQuery(query)),
      handle: async ({ query, form }) => {
        const { entry, firm } = checkToken(ctx, tokenQuery(query));
        const archive = form?.files.find((file) => file.field === "archive");
        if (!archive) throw new ApiError(400, "NO_ARCHIVE", "Attach the backup archive in the field `archive`.");
        if (!isGzip(archive.readHead(2))) throw new ApiError(400, "INVALID_BACKUP_FORMAT", "The archive is malformed or unreadable.");
        entry.consumed = true;
        for (const user of ctx.store.list(userKind, firm._id)) {
          for (const session of ctx.sessions.ofUser(user._id)) {
            ctx.sessions.end(session);
            ctx.sockets.closeSession(session, 4002, "Firm restored");
          }
        }
        return ok({ firmUsername: firm.username, bytes: archive.size }, "Restore complete");
      },
    }),
  ];
}
