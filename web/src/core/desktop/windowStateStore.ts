import { create } from "zustand";

type WindowState = {
  isWindowMaximized: boolean;
  setWindowMaximize: (maximized: boolean) => void;
  toggleWindowMaximize: () => void;
};

/** Whether the desktop window is maximised: the title bar writes it, the modal stack reads it. */
export const windowStateStore = create<WindowState>()((set) => ({
  isWindowMaximized: false,
  setWindowMaximize: (isWindowMaximized) => set({ isWindowMaximized }),
  toggleWindowMaximize: () => set((state) => ({ isWindowMaximized: !state.isWindowMaximized })),
}));
