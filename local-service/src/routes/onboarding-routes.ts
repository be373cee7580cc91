import { identityDocumentTypes } from "@vornhal/model/auth";
import { hashPassword, verifyPassword } from "../auth/passwords.ts";
import { ApiError } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route, type SignedInRequest } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { fileKind, findUser, firmKind, firmProfile, publicUser, userKind } from "../users/user-records.ts";
import { documentTypeOf } from "../files/document-type.ts";
import { releaseFiles } from "../files/file-references.ts";
import { keepUploads } from "../files/file-store.ts";
import { uploaderOf } from "./sales/enquiry-documents.ts";
import {
  aadharUploadRequest,
  firmSetupRequest,
  panUploadRequest,
  profileSetupRequest,
  temporaryPasswordChangeRequest,
  type ServiceRequest,
} from "@vornhal/model/requests";

const duringFirstLogin = { kind: "session", duringFirstLogin: true } as const;

/** Stores one identity document (field `file`) and links it to the signed-in user. */
function identityUpload(ctx: ServiceContext, request: ServiceRequest, userField: "aadharDocument" | "panDocument"): Route {
  return signedInRoute({
    request,
    access: duringFirstLogin,
    body: "multipart",
    handle: ({ form, session, user }: SignedInRequest) => {
      const file = form?.files[0];
      if (!file || form.files.length !== 1) throw new ApiError(400, "FILE_REQUIRED", "Choose one file to upload.");
      // The declared type is the browser's guess; the content decides.
      const type = documentTypeOf(file.readHead(16));
      if (!(identityDocumentTypes as readonly string[]).includes(type)) {
        throw new ApiError(400, "INVALID_FILE_TYPE", "Upload a JPEG, PNG, WebP or PDF file.");
      }
      const [fileId] = keepUploads(ctx, uploaderOf(session.firmId, user), [file]);
      const stored = ctx.store.update(fileKind, fileId!, { mimeType: type, category: userField })!;
      const replaced = ctx.store.get(userKind, user._id)?.[userField];
      ctx.store.update(userKind, user._id, { [userField]: stored._id });
      // A document chosen again replaces the one before.
      if (typeof replaced === "string") releaseFiles(ctx, [replaced]);
      return ok({ _id: stored._id, filename: stored.filename, size: stored.size, mimeType: type }, "Uploaded");
    },
  });
}

/** First-login onboarding: the firm's details (its first administrator), the user's profile, a new password. */
export function onboardingRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: firmSetupRequest,
      access: { ...duringFirstLogin, permissions: ["admin.isAdmin"] },
      handle: ({ body, session }) => {
        const request = parseBody(firmSetupRequest.body, body);
        const firm = ctx.store.update(firmKind, session.firmId, {
          name: request.name,
          email: request.email,
          address: request.address,
        });
        return ok(firm ? firmProfile(firm) : null, "Company details saved");
      },
    }),
    identityUpload(ctx, aadharUploadRequest, "aadharDocument"),
    identityUpload(ctx, panUploadRequest, "panDocument"),
    signedInRoute({
      request: profileSetupRequest,
      access: duringFirstLogin,
      handle: ({ body, user }) => {
        const request = parseBody(profileSetupRequest.body, body);
        if (!user.aadharDocument) throw new ApiError(400, "DOCUMENT_REQUIRED", "Aadhar document (image or PDF) is required");
        if (!user.panDocument) throw new ApiError(400, "DOCUMENT_REQUIRED", "PAN document (image or PDF) is required");
        const patch: Record<string, unknown> = {
          email: request.email,
          address: request.address,
          aadharNumber: request.aadharNumber,
          panNumber: request.panNumber,
        };
        if (request.username !== undefined && request.username !== user.username) {
          const holder = findUser(ctx.store, user.firmId, request.username);
          if (holder && holder._id !== user._id) {
            throw new ApiError(409, "USERNAME_TAKEN", "This username is already taken");
          }
          patch.username = request.username;
        }
        const updated = ctx.store.update(userKind, user._id, patch);
        return ok(updated ? publicUser(updated) : null, "Details saved");
      },
    }),
    signedInRoute({
      request: temporaryPasswordChangeRequest,
      access: duringFirstLogin,
      handle: async ({ body, user }) => {
        const request = parseBody(temporaryPasswordChangeRequest.body, body);
        if (!(await verifyPassword(request.currentPassword, String(user.passwordHash ?? "")))) {
          throw new ApiError(400, "INVALID_PASSWORD", "Current password is incorrect");
        }
        ctx.store.update(userKind, user._id, { passwordHash: await hashPassword(request.newPassword), isFirstLogin: false });
        return ok(null, "Password updated");
      },
    }),
  ];
}
