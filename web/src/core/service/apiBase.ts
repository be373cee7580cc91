import { isDesktopShell } from "../desktop/isDesktopShell";

/** Host used when there is no window at all (pre-rendering, tools). */
const NO_WINDOW_PLACEHOLDER = "http://localhost.invalid";

export type ServiceAddresses = {
  /** Scheme, "//", host and a trailing "/". */
  api: string;
  /** The service's WebSocket: `wss:` after `https:`, else `ws:`; path "/ws". */
  ws: string;
};

type AddressInputs = {
  desktop: boolean;
  /** The service's web address, a setting of the build. */
  serviceUrl: string;
  /** The page's origin, or null when there is no window. */
  pageOrigin: string | null;
};

export function computeServiceAddresses({ desktop, serviceUrl, pageOrigin }: AddressInputs): ServiceAddresses {
  const base = desktop ? serviceUrl : (pageOrigin ?? NO_WINDOW_PLACEHOLDER);
  const url = new URL(base);
  const api = `${url.protocol}//${url.host}/`;
  const ws = `${url.protocol === "https:" ? "wss:" : "ws:"}//${url.host}/ws`;
  return { api, ws };
}

/**
 * The service's web address as the build configures it, the same wherever the client runs
 * (a browser on another origin included). Location labels carry it as their marker.
 */
export const configuredServiceUrl: string = import.meta.env.VITE_SERVICE_URL || "http://127.0.0.1:8787";

const addresses = computeServiceAddresses({
  desktop: isDesktopShell,
  serviceUrl: configuredServiceUrl,
  pageOrigin: typeof window === "undefined" ? null : window.location.origin,
});

/** The service base address, computed once at start. */
export const apiBase: { readonly api: string } = Object.freeze({ api: addresses.api });

/** The service's WebSocket address; only the session gate opens it. */
export const serviceSocketUrl: string = addresses.ws;
