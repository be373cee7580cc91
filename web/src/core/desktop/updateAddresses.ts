import { apiBase } from "../service/apiBase";

/** Addresses of the update checker, all on the service's web address (ends with "/"). */
export const updateAddresses = {
  manifest: `${apiBase.api}downloads/update.json`,
  downloadPage: `${apiBase.api}app/download`,
  /** The separate web application, a setting of the build (the service's own address by default). */
  webApp: import.meta.env.VITE_WEB_APP_URL || apiBase.api,
};
