import { create } from "zustand";
import { createJSONStorage, persist } from "zustand/middleware";

type EnquiryDefaults = {
  /** The status the bank opens with; empty for all. */
  defaultStatus: string;
  setDefaultStatus: (status: string) => void;
};

/** The bank's remembered defaults, in local storage. */
export const useEnquiryDefaults = create<EnquiryDefaults>()(
  persist(
    (set) => ({
      defaultStatus: "",
      setDefaultStatus: (defaultStatus) => set({ defaultStatus }),
    }),
    {
      name: "enquiry-defaults",
      storage: createJSONStorage(() => localStorage),
      partialize: (state) => ({ defaultStatus: state.defaultStatus }),
    },
  ),
);
