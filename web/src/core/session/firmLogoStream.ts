import { apiClient } from "../service/apiClient";
import { firmProfileStore, setFirmProfile } from "./firmProfileStore";

/** Streams the firm's logo and keeps it as an object URL; a failure leaves no logo URL. */
export async function loadFirmLogo(): Promise<void> {
  try {
    const response = await apiClient.post<Blob>("/api/v1/firms/logo-stream", {}, { responseType: "blob" });
    const previous = firmProfileStore.getState().logoUrl;
    setFirmProfile({ logoUrl: URL.createObjectURL(response.data) });
    if (previous) URL.revokeObjectURL(previous);
  } catch {
    // the logo is decoration; the application works without it
  }
}
