import { create } from "zustand";

type LoaderState = {
  isVisible: boolean;
  title: string;
  subtitle: string;
  showLoader: (title?: string, subtitle?: string) => void;
  /** Hides the loader and clears both texts. */
  hideLoader: () => void;
  setLoader: (isVisible: boolean, title?: string, subtitle?: string) => void;
};

/** State of the one full-screen loader; drive it through `globalLoader`. */
export const loaderStore = create<LoaderState>()((set) => ({
  isVisible: false,
  title: "",
  subtitle: "",
  showLoader: (title = "", subtitle = "") => set({ isVisible: true, title, subtitle }),
  hideLoader: () => set({ isVisible: false, title: "", subtitle: "" }),
  setLoader: (isVisible, title = "", subtitle = "") => set({ isVisible, title, subtitle }),
}));
