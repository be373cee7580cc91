import axios, { type AxiosInstance } from "axios";
import { apiBase } from "./apiBase";
import { CLIENT_VERSION } from "./clientVersion";
import { forceUpdate } from "./forceUpdate";
import { getSessionToken } from "./sessionTokenStore";
import { isVersionNewer } from "@vornhal/model/versionCompare";

function createServiceClient(): AxiosInstance {
  const client = axios.create({ baseURL: apiBase.api, withCredentials: true });
  client.interceptors.request.use((config) => {
    const token = getSessionToken();
    if (token) config.headers.set("sessiontoken", token);
    return config;
  });
  return client;
}

/**
 * The client every page uses for the service: cookies always sent, the session
 * token in `sessiontoken` once known. Callers read the envelope themselves
 * (see serviceReply).
 */
export const apiClient: AxiosInstance = createServiceClient();

/**
 * Same as `apiClient`, but announces the client version and starts a forced
 * update when the service reports a newer one or answers 426.
 */
export const versionedApiClient: AxiosInstance = createServiceClient();

versionedApiClient.interceptors.request.use((config) => {
  config.headers.set("x-app-version", CLIENT_VERSION);
  return config;
});

versionedApiClient.interceptors.response.use(
  (response) => {
    const serviceVersion = response.headers?.["x-app-version"];
    if (typeof serviceVersion === "string" && isVersionNewer(serviceVersion, CLIENT_VERSION)) {
      void forceUpdate();
    }
    return response;
  },
  (error: unknown) => {
    if (axios.isAxiosError(error) && error.response?.status === 426) void forceUpdate();
    return Promise.reject(error);
  },
);
