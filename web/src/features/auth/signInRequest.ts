import type { BrowserLoginRequest, DesktopLoginRequest, SignInCredentials } from "@vornhal/model/auth";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { apiClient } from "@/core/service/apiClient";
import { readServiceError } from "@/core/service/serviceReply";
import { getClientIdentity } from "./getClientIdentity";

export type SignInFields = { companyUsername: string; username: string; password: string };

export type SignInOutcome = { ok: true } | { ok: false; message: string };

/** The form's fields under the names the service reads, sent as typed. */
export function signInCredentials(fields: SignInFields): SignInCredentials {
  return { firmUsername: fields.companyUsername, username: fields.username, password: fields.password };
}

/**
 * Signs in (the desktop host with its client identity, a browser as a PC). The
 * service sets the session cookie; the caller reloads so the gate picks it up.
 */
export async function requestSignIn(fields: SignInFields, desktop: boolean = isDesktopShell): Promise<SignInOutcome> {
  const credentials = signInCredentials(fields);
  const request = desktop
    ? apiClient.post("/api/auth/app-login", {
        ...credentials,
        clientIdentity: await getClientIdentity(desktop),
      } satisfies DesktopLoginRequest)
    : apiClient.post("/api/auth/login", { ...credentials, deviceClass: "pc" } satisfies BrowserLoginRequest);
  try {
    const response = await request;
    const body = (response.data ?? {}) as { success?: unknown; message?: unknown };
    if (body.success === true) return { ok: true };
    return { ok: false, message: `Login failed: ${typeof body.message === "string" ? body.message : ""}` };
  } catch (error) {
    return { ok: false, message: readServiceError(error, "Login failed").message };
  }
}
