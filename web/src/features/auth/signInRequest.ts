import type { SignInCredentials } from "@vornhal/model/auth";
import { browserSignInRequest, desktopSignInRequest } from "@vornhal/model/requests";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { sendRequest } from "@/core/service/sendRequest";
import { getClientIdentity } from "./getClientIdentity";

export type SignInFields = { companyUsername: string; username: string; password: string };

export type SignInOutcome = { ok: true } | { ok: false; message: string };

const SIGN_IN_FAILED = "Login failed";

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
  const options = { fallback: "", transportFallback: SIGN_IN_FAILED };
  const result = desktop
    ? await sendRequest(desktopSignInRequest, { ...credentials, clientIdentity: await getClientIdentity(desktop) }, options)
    : await sendRequest(browserSignInRequest, { ...credentials, deviceClass: "pc" }, options);
  if (result.ok) return { ok: true };
  // A refusal in the reply names what was wrong after the prefix; an error reply or no reply speaks for itself.
  const refusedInReply = result.status === undefined && result.message !== SIGN_IN_FAILED;
  return { ok: false, message: refusedInReply ? `${SIGN_IN_FAILED}: ${result.message}` : result.message };
}
