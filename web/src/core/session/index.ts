export { SingleSessionGuard, SINGLE_SESSION_CHANNEL } from "./SingleSessionGuard";
export { wsClient, WsClient, type PushHandler } from "./wsClient";
export { waitForSessionToken } from "./waitForSessionToken";
export { sessionTokenStore, getSessionToken } from "../service/sessionTokenStore";
export { currentUserStore, getCurrentUser, setCurrentUser, useCurrentUser, type CurrentUser } from "./currentUserStore";
export { firmProfileStore, getFirmProfile, setFirmProfile, useFirmProfile, type FirmProfile } from "./firmProfileStore";
export { registerSessionHooks, type SessionHooks } from "./sessionHooks";
export type { InitMessagePayload, SessionUser } from "@vornhal/model/socket";
