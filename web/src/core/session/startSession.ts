import { globalLoader } from "../loader/globalLoader";
import { sessionTokenStore } from "../service/sessionTokenStore";
import { scheduleStorageWarning } from "../storage/openStorageWarning";
import { setStorageUsage } from "../storage/storageUsageStore";
import { announceAiStagedCount } from "./aiStagedCountToast";
import { getCurrentUser, holdsAdminPermission, isNamedAdmin, setCurrentUser } from "./currentUserStore";
import { loadFirmLogo } from "./firmLogoStream";
import { EMPTY_FIRM_PROFILE, setFirmProfile } from "./firmProfileStore";
import { runSessionStartedHooks } from "./sessionHooks";
import type { InitMessagePayload } from "@vornhal/model/socket";

export type SessionView = "onboarding" | "application";

/**
 * Fills the session stores from `initMessage` (the socket is already attached)
 * and says what the gate shows next. For the application the session's requests
 * (logo, notifications, AI counts) start at once; during a first login the service
 * refuses them until onboarding is done, so the gate runs `startSessionRequests` then.
 */
export function startSession(payload: InitMessagePayload): SessionView {
  setCurrentUser(payload.userData);
  const user = getCurrentUser();
  globalLoader.hide();
  sessionTokenStore.getState().setToken(payload.currentSession);

  const firm = payload.firm;
  if (firm) {
    setFirmProfile({
      username: firm.username ?? EMPTY_FIRM_PROFILE.username,
      name: firm.name ?? EMPTY_FIRM_PROFILE.name,
      email: firm.email ?? EMPTY_FIRM_PROFILE.email,
      logo: firm.logo ?? EMPTY_FIRM_PROFILE.logo,
      address: firm.address ?? EMPTY_FIRM_PROFILE.address,
      aiFeaturesEnabled: firm.aiFeaturesEnabled ?? EMPTY_FIRM_PROFILE.aiFeaturesEnabled,
      loaded: true,
    });
  }

  const view: SessionView = payload.userData.isFirstLogin ? "onboarding" : "application";
  if (view === "application") startSessionRequests(payload);

  const isAdmin = holdsAdminPermission(user);
  if (payload.storage) {
    setStorageUsage(payload.storage);
    if (payload.storage.warn) scheduleStorageWarning(payload.storage, isAdmin || isNamedAdmin(user));
  }

  return view;
}

/** The requests a started session makes: the firm's logo, the notification hydration, the AI inbox count. */
export function startSessionRequests(payload: InitMessagePayload): void {
  const firm = payload.firm;
  if (firm?.logo) void loadFirmLogo();

  runSessionStartedHooks();

  const user = getCurrentUser();
  if (firm?.aiFeaturesEnabled && (holdsAdminPermission(user) || Boolean(user?.permissions?.ai?.review))) {
    void announceAiStagedCount();
  }
}
