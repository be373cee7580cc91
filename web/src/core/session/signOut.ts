import { signOutRequest } from "@vornhal/model/requests";
import { sendRequest } from "../service/sendRequest";

/** Ends the session at the service; the window leaves either way, so a failure is not reported. */
export async function signOutQuietly(): Promise<void> {
  await sendRequest(signOutRequest, {});
}
