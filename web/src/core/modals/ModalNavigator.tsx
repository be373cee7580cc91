import { useContext, useMemo, type ReactNode } from "react";
import { createPath, UNSAFE_NavigationContext as NavigationContext, type To } from "react-router-dom";
import { matchPageModal, type PageModalMatch } from "./pageModalRegistry";

type ModalNavigatorProps = {
  /** Settles this modal with nothing. */
  closeSelf: () => void;
  /** Opens a registered page as a page modal over this one. */
  openPageModal: (match: PageModalMatch) => void;
  children: ReactNode;
};

/**
 * Gives the content of one modal its own navigator: going back closes the
 * modal, an address of a registered page opens that page as a modal on top,
 * and any other address closes the modal and navigates.
 */
export function ModalNavigator({ closeSelf, openPageModal, children }: ModalNavigatorProps) {
  const outer = useContext(NavigationContext);
  const value = useMemo(() => {
    const base = outer.navigator;
    const goTo = (to: To, state?: unknown, options?: Parameters<typeof base.push>[2]) => {
      const match = matchPageModal(typeof to === "string" ? to : createPath(to));
      if (match) {
        openPageModal(match);
        return;
      }
      closeSelf();
      base.push(to, state, options);
    };
    const navigator: typeof base = {
      ...base,
      go: (delta: number) => {
        if (delta < 0) closeSelf();
      },
      push: goTo,
      replace: goTo,
    };
    return { ...outer, navigator };
  }, [outer, closeSelf, openPageModal]);
  return <NavigationContext.Provider value={value}>{children}</NavigationContext.Provider>;
}
