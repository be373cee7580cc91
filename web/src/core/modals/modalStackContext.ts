import { createContext, useContext } from "react";
import type { ModalStackApi } from "./modalTypes";

export const ModalStackContext = createContext<ModalStackApi | null>(null);

/** The modal stack of the nearest `GlobalModalProvider`. */
export function useModal(): ModalStackApi {
  const stack = useContext(ModalStackContext);
  if (!stack) throw new Error("useModal must be used inside <GlobalModalProvider>");
  return stack;
}
