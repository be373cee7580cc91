import { recoveryErrorCodes } from "@vornhal/model/auth";
import { socketCloseCodes } from "@vornhal/model/socket";
import { hashPassword } from "../auth/passwords.ts";
import type { CodeCheck } from "../auth/recovery-codes.ts";
import { ApiError } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { findFirmByUsername, findUser, firmKind, userKind } from "../users/user-records.ts";
import { passwordCodeRequest, passwordCodeVerifyRequest, passwordResetRequest, usernameReminderRequest } from "@vornhal/model/requests";

function lookUp(ctx: ServiceContext, firmUsername: string, username: string) {
  const firm = findFirmByUsername(ctx.store, firmUsername);
  return firm ? findUser(ctx.store, firm._id, username) : undefined;
}

/** Turns a failed code check into the refusal the recovery pages react to. */
function refuseCode(check: Exclude<CodeCheck, "ok">): never {
  if (check === "locked") {
    throw new ApiError(400, recoveryErrorCodes.locked, "Too many wrong attempts. Please request a new code.");
  }
  if (check === "expired") {
    throw new ApiError(400, recoveryErrorCodes.expired, "This code has expired. Please request a new one.");
  }
  throw new ApiError(400, recoveryErrorCodes.invalid, "Incorrect code.");
}

/**
 * Password and username recovery. Replies never tell whether an account exists: an unknown
 * company or user gets the same reply as a known one, word for word, and no code is issued.
 */
export function recoveryRoutes(ctx: ServiceContext): Route[] {
  return [
    publicRoute({
      request: passwordCodeRequest,
      access: { kind: "public" },
      handle: ({ body }) => {
        const request = parseBody(passwordCodeRequest.body, body);
        const user = lookUp(ctx, request.companyUsername, request.username);
        const email = typeof user?.email === "string" ? user.email : "";
        if (user && email) {
          const firm = ctx.store.get(firmKind, user.firmId);
          const recoveryCode = ctx.recoveryCodes.issue(user._id);
          ctx.outbox.send({
            kind: "password-recovery-code",
            to: email,
            subject: "Your Vornhal verification code",
            firmUsername: String(firm?.username ?? ""),
            username: String(user.username),
            recoveryCode,
          });
        }
        // Even a masked address would tell that the account exists, so no reply carries one.
        return ok(null, "If the account exists, a verification code has been sent.", { maskedEmail: "" });
      },
    }),
    publicRoute({
      request: passwordCodeVerifyRequest,
      access: { kind: "public" },
      handle: ({ body }) => {
        const request = parseBody(passwordCodeVerifyRequest.body, body);
        const user = lookUp(ctx, request.companyUsername, request.username);
        if (!user) refuseCode("expired");
        const check = ctx.recoveryCodes.check(user._id, request.otp);
        if (check !== "ok") refuseCode(check);
        return ok(null, "Code verified");
      },
    }),
    publicRoute({
      request: passwordResetRequest,
      access: { kind: "public" },
      handle: async ({ body }) => {
        const request = parseBody(passwordResetRequest.body, body);
        const user = lookUp(ctx, request.companyusername, request.username);
        if (!user) refuseCode("expired");
        const check = ctx.recoveryCodes.check(user._id, request.otp);
        if (check !== "ok") refuseCode(check);
        ctx.recoveryCodes.consume(user._id);
        ctx.store.update(userKind, user._id, { passwordHash: await hashPassword(request.newpassword) });
        // A new password ends every session opened with the old one.
        for (const session of ctx.sessions.ofUser(user._id)) {
          ctx.sessions.end(session);
          ctx.sockets.closeSession(session, socketCloseCodes.signedOut, "Password changed");
        }
        return ok(null, "Password updated");
      },
    }),
    publicRoute({
      request: usernameReminderRequest,
      access: { kind: "public" },
      handle: ({ body }) => {
        const { email } = parseBody(usernameReminderRequest.body, body);
        const wanted = email.toLowerCase();
        const matches = ctx.store.findAll(userKind, (user) => String(user.email ?? "").toLowerCase() === wanted);
        for (const user of matches) {
          const firmUsername = String(ctx.store.get(firmKind, user.firmId)?.username ?? "");
          ctx.outbox.send({
            kind: "username-recovery",
            to: email,
            subject: "Your Vornhal sign-in details",
            firmUsername,
            username: String(user.username),
          });
        }
        return ok(null, "If an account is associated with this address, its details have been emailed.");
      },
    }),
  ];
}
