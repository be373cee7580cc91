/** Version of this client, sent as `x-app-version`, as the socket's `v` and in crash reports. */
export const CLIENT_VERSION = "1.1.77";

/** Version of the web build, compared with "/version.json" in browsers. */
export const WEB_BUILD_VERSION = "0.0.106";
