import { create } from "zustand";
import { useShallow } from "zustand/shallow";
import type { SessionFirm } from "@vornhal/model/socket";

export type FirmProfile = {
  username: string;
  name: string;
  email: string;
  logo: string | null;
  address: SessionFirm["address"] | null;
  /** Object URL of the logo, streamed once the session starts. */
  logoUrl: string | null;
  loaded: boolean;
  aiFeaturesEnabled: boolean;
};

export const EMPTY_FIRM_PROFILE: FirmProfile = {
  username: "",
  name: "",
  email: "",
  logo: null,
  address: null,
  logoUrl: null,
  loaded: false,
  aiFeaturesEnabled: false,
};

type FirmProfileState = FirmProfile & {
  setFirmProfile: (changes: Partial<FirmProfile>) => void;
};

export const firmProfileStore = create<FirmProfileState>()((set) => ({
  ...EMPTY_FIRM_PROFILE,
  setFirmProfile: (changes) => set(changes),
}));

/** Merges the given fields into the firm profile. */
export function setFirmProfile(changes: Partial<FirmProfile>): void {
  firmProfileStore.getState().setFirmProfile(changes);
}

export function getFirmProfile(): FirmProfile & { hasLogo: boolean } {
  const state = firmProfileStore.getState();
  return { ...pickProfile(state), hasLogo: Boolean(state.logo) };
}

/** The firm profile plus `hasLogo`; re-renders only when one of the fields changes. */
export function useFirmProfile(): FirmProfile & { hasLogo: boolean } {
  return firmProfileStore(useShallow((state) => ({ ...pickProfile(state), hasLogo: Boolean(state.logo) })));
}

function pickProfile(state: FirmProfile): FirmProfile {
  const { username, name, email, logo, address, logoUrl, loaded, aiFeaturesEnabled } = state;
  return { username, name, email, logo, address, logoUrl, loaded, aiFeaturesEnabled };
}
