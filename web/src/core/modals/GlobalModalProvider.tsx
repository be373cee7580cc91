import { Suspense, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { UNSAFE_NavigationContext as NavigationContext, useNavigate } from "react-router-dom";
import { useLoadAfterFirstScreen } from "../boot/deferredComponent";
import { bindModalStack } from "./imperativeModals";
import { DiscardChangesDialog, StackedModal } from "./modalFrame";
import { ModalStackContext } from "./modalStackContext";
import type { ModalEntry, ModalOptions, ModalRender, ModalStackApi } from "./modalTypes";
import type { PageModalMatch } from "./pageModalRegistry";
import { RoutedPageModal } from "./RoutedPageModal";
import { useEscapeClosesTopModal } from "./useEscapeClosesTopModal";
import { useModalBackButton } from "./useModalBackButton";

/** Time the exit animation gets before a closed modal settles and leaves the stack. */
export const MODAL_EXIT_MS = 500;

type GlobalModalProviderProps = {
  children?: ReactNode;
  /** Low-device mode: modals appear and leave without animation. */
  lowDeviceMode?: boolean;
  /** Desktop shell with the title bar showing: "full" modals keep clear of it. */
  reserveTitleBarSpace?: boolean;
};

let modalSequence = 0;

function topmostOpen(entries: readonly ModalEntry[]): ModalEntry | undefined {
  for (let index = entries.length - 1; index >= 0; index -= 1) {
    if (entries[index]!.isOpen) return entries[index];
  }
  return undefined;
}

/**
 * The one stack of modals of an application. Results come back as promises;
 * programmatic navigation closes every open modal first.
 */
export function GlobalModalProvider({ children, lowDeviceMode = false, reserveTitleBarSpace = false }: GlobalModalProviderProps) {
  const [entries, setEntries] = useState<ModalEntry[]>([]);
  useLoadAfterFirstScreen(StackedModal, DiscardChangesDialog);
  const entriesRef = useRef<ModalEntry[]>([]);
  const openCount = useRef(0);
  const closing = useRef(new Set<string>());
  // Modals the user has entered data into.
  const edited = useRef(new Set<string>());
  // Exit animations still running, each with how to settle its modal at once.
  const exitTimers = useRef(new Map<ReturnType<typeof setTimeout>, () => void>());
  useEffect(() => {
    const timers = exitTimers.current;
    return () => {
      // Unmounted mid-animation: settle the closing modals now, render nothing more.
      for (const [timer, settle] of timers) {
        clearTimeout(timer);
        settle();
      }
      timers.clear();
    };
  }, []);
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  useEffect(() => {
    navigateRef.current = navigate;
  }, [navigate]);

  const commit = useCallback((next: ModalEntry[]) => {
    entriesRef.current = next;
    setEntries(next);
  }, []);

  const showModal = useCallback(
    <T,>(render: ModalRender<T>, options: ModalOptions = {}) =>
      new Promise<T | undefined>((resolve) => {
        modalSequence += 1;
        const entry: ModalEntry = {
          id: `modal-${modalSequence}-${crypto.randomUUID()}`,
          renderFn: render as ModalRender<never>,
          options,
          resolve: resolve as (value: unknown) => void,
          isOpen: true,
        };
        openCount.current += 1;
        commit([...entriesRef.current, entry]);
      }),
    [commit],
  );

  const closeEntry = useCallback(
    (id: string, value?: unknown) => {
      if (closing.current.has(id)) return;
      const entry = entriesRef.current.find((candidate) => candidate.id === id);
      if (!entry || !entry.isOpen) return;
      closing.current.add(id);
      edited.current.delete(id);
      openCount.current = Math.max(0, openCount.current - 1);
      commit(entriesRef.current.map((candidate) => (candidate.id === id ? { ...candidate, isOpen: false } : candidate)));
      const timer = setTimeout(() => {
        exitTimers.current.delete(timer);
        entry.resolve(value);
        commit(entriesRef.current.filter((candidate) => candidate.id !== id));
        closing.current.delete(id);
      }, MODAL_EXIT_MS);
      exitTimers.current.set(timer, () => entry.resolve(value));
    },
    [commit],
  );

  const closeAll = useCallback(() => {
    closing.current.clear();
    openCount.current = 0;
    for (const entry of entriesRef.current) entry.resolve(undefined);
    commit([]);
  }, [commit]);

  const closeTopmost = useCallback(() => {
    const top = topmostOpen(entriesRef.current);
    if (top) closeEntry(top.id, undefined);
  }, [closeEntry]);

  const api = useMemo<ModalStackApi>(
    () => ({
      showModal,
      closeAll,
      closeAllAndNavigate: (path: string) => {
        if (openCount.current > 0) closeAll();
        navigateRef.current(path);
      },
    }),
    [showModal, closeAll],
  );

  const openPageModal = useCallback(
    (match: PageModalMatch) => {
      void showModal(() => <RoutedPageModal match={match} />, { size: "cover", isPageModal: true });
    },
    [showModal],
  );

  useEffect(() => {
    const unbind = bindModalStack(api);
    return () => {
      unbind();
      for (const entry of entriesRef.current) entry.resolve(undefined);
    };
  }, [api]);

  const markEdited = useCallback((id: string) => edited.current.add(id), []);
  const isEdited = useCallback((id: string) => edited.current.has(id), []);
  // The question opens on top at once, so a second Escape answers it rather than asking again.
  const closeEdited = useCallback(
    (id: string) => {
      void showModal<boolean>((res) => <DiscardChangesDialog res={res} />, { size: "sm" }).then((discard) => {
        if (discard) closeEntry(id, undefined);
      });
    },
    [showModal, closeEntry],
  );

  useModalBackButton(openCount, closeTopmost);
  useEscapeClosesTopModal(entriesRef, closeEntry, isEdited, closeEdited);

  // Every programmatic navigation below the provider closes the open modals first.
  const outerNavigation = useContext(NavigationContext);
  const guardedNavigation = useMemo(() => {
    const base = outerNavigation.navigator;
    const closeFirst = () => {
      if (openCount.current > 0) closeAll();
    };
    const navigator: typeof base = {
      ...base,
      push: (to, state, options) => {
        closeFirst();
        base.push(to, state, options);
      },
      replace: (to, state, options) => {
        closeFirst();
        base.replace(to, state, options);
      },
    };
    return { ...outerNavigation, navigator };
  }, [outerNavigation, closeAll]);

  const topOpenId = topmostOpen(entries)?.id;

  return (
    <ModalStackContext.Provider value={api}>
      <NavigationContext.Provider value={guardedNavigation}>
        {children}
        <Suspense fallback={null}>
          {entries.map((entry) => (
            <StackedModal
              key={entry.id}
              entry={entry}
              isTop={entry.id === topOpenId}
              close={closeEntry}
              onEdited={markEdited}
              openPageModal={openPageModal}
              lowDeviceMode={lowDeviceMode}
              reserveTitleBarSpace={reserveTitleBarSpace}
            />
          ))}
        </Suspense>
      </NavigationContext.Provider>
    </ModalStackContext.Provider>
  );
}
