import { createContext, useContext, useMemo, useState, type Dispatch, type ReactNode, type SetStateAction } from "react";

type SidebarState = {
  open: boolean;
  setOpen: Dispatch<SetStateAction<boolean>>;
  animate: boolean;
};

const SidebarContext = createContext<SidebarState | undefined>(undefined);

export function useSidebar(): SidebarState {
  const context = useContext(SidebarContext);
  if (!context) throw new Error("useSidebar must be used within a SidebarProvider");
  return context;
}

type SidebarProviderProps = {
  children?: ReactNode;
  /** Controlled state, when the layout owns it; otherwise the provider keeps its own. */
  open?: boolean;
  setOpen?: Dispatch<SetStateAction<boolean>>;
  animate?: boolean;
};

export function SidebarProvider({ children, open: openProp, setOpen: setOpenProp, animate = true }: SidebarProviderProps) {
  const [openState, setOpenState] = useState(false);
  const open = openProp ?? openState;
  const setOpen = setOpenProp ?? setOpenState;
  const value = useMemo(() => ({ open, setOpen, animate }), [open, setOpen, animate]);
  return <SidebarContext.Provider value={value}>{children}</SidebarContext.Provider>;
}
