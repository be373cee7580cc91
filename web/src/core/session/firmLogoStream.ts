import { firmLogoRequest } from "@vornhal/model/requests";
import { fetchFile } from "../service/sendRequest";
import { firmProfileStore, setFirmProfile } from "./firmProfileStore";

/** Streams the firm's logo and keeps it as an object URL; a failure leaves no logo URL. */
export async function loadFirmLogo(): Promise<void> {
  // the logo is decoration; the application works without it
  const result = await fetchFile(firmLogoRequest, {});
  if (!result.ok) return;
  const previous = firmProfileStore.getState().logoUrl;
  setFirmProfile({ logoUrl: URL.createObjectURL(result.file) });
  if (previous) URL.revokeObjectURL(previous);
}
