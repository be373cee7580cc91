import { create } from "zustand";
import { createJSONStorage, persist } from "zustand/middleware";
import { isDesktopShell } from "../desktop/isDesktopShell";

export const PREFERENCES_STORAGE_KEY = "user-preferences";

export type Preferences = {
  /** "Sidebar" shows the sidebar in the desktop shell; anything else shows the title-bar menu there. */
  preferredNavigation: string;
  autoHideTitleBar: boolean;
  isAppEnv: boolean;
  lowDeviceMode: boolean;
  compactView: boolean;
  zoomLevel: number;
};

type PreferencesState = Preferences & {
  setPreferredNavigation: (value: string) => void;
  setAutoHideTitleBar: (value: boolean) => void;
  setLowDeviceMode: (value: boolean) => void;
  setCompactView: (value: boolean) => void;
  setZoomLevel: (value: number) => void;
};

/** The user's interface preferences, kept in local storage under "user-preferences". */
export const preferencesStore = create<PreferencesState>()(
  persist(
    (set) => ({
      preferredNavigation: "Sidebar",
      autoHideTitleBar: true,
      isAppEnv: isDesktopShell,
      lowDeviceMode: false,
      compactView: false,
      zoomLevel: 1,
      setPreferredNavigation: (preferredNavigation) => set({ preferredNavigation }),
      setAutoHideTitleBar: (autoHideTitleBar) => set({ autoHideTitleBar }),
      setLowDeviceMode: (lowDeviceMode) => set({ lowDeviceMode }),
      setCompactView: (compactView) => set({ compactView }),
      setZoomLevel: (zoomLevel) => set({ zoomLevel }),
    }),
    { name: PREFERENCES_STORAGE_KEY, version: 0, storage: createJSONStorage(() => localStorage) },
  ),
);
