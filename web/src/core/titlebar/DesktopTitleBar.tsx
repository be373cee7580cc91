import { animate, motion, useMotionValue, useTransform } from "framer-motion";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import { createPortal } from "react-dom";
import { useNavigate } from "react-router-dom";
import { windowStateStore } from "../desktop/windowStateStore";
import { preferencesStore } from "../layout/preferencesStore";
import { closeAllModals } from "../modals";
import { buildNavItems } from "../routes/buildNavItems";
import { useNavTable } from "../routes/routeRegistry";
import { sessionTokenStore } from "../service/sessionTokenStore";
import { useCurrentUser } from "../session/currentUserStore";
import { mergeClassNames } from "../theme/mergeClassNames";
import { glassClipPath, TITLE_BAR_HEIGHT } from "./glassClipPath";
import { MenuPanelContent } from "./MenuPanel";
import { buildMenuModel, type MenuPanelItem } from "./menuModel";
import { createQuitConfirmation } from "./quitConfirmation";
import { WindowButtons } from "./WindowButtons";
import { WINDOW_EVENTS, windowHandle as moduleWindowHandle, type WindowHandle } from "./windowHandle";

/** Elements carrying this attribute move the window when dragged and toggle maximise on a double click. */
export const DRAG_REGION_ATTRIBUTE = "data-vornhal-drag-region";

const FONT_STACK = '-apple-system, BlinkMacSystemFont, "SF Pro Text", "Segoe UI Variable Text", "Segoe UI", system-ui, sans-serif';
const dragRegion = { [DRAG_REGION_ATTRIBUTE]: "" };

const logFailure = (what: string) => (error: unknown) => console.error(`[DesktopTitleBar] ${what} failed:`, error);

/** The element the bar renders into: appended to the body, kept usable while dialogs are open. */
function useTitleBarHost(enabled: boolean): HTMLElement | null {
  const [host, setHost] = useState<HTMLElement | null>(null);
  useEffect(() => {
    if (!enabled) return;
    const element = document.createElement("div");
    element.setAttribute("data-titlebar-host", "true");
    element.setAttribute("data-react-aria-top-layer", "true");
    document.body.appendChild(element);
    const clean = (node: Element) => {
      if (node.hasAttribute("inert")) node.removeAttribute("inert");
      if (node.getAttribute("aria-hidden") === "true") node.removeAttribute("aria-hidden");
    };
    const observer = new MutationObserver((records) => {
      for (const record of records) if (record.target instanceof Element) clean(record.target);
    });
    observer.observe(element, { attributes: true, attributeFilter: ["inert", "aria-hidden"], subtree: true });
    setHost(element);
    return () => {
      observer.disconnect();
      element.remove();
      setHost(null);
    };
  }, [enabled]);
  return host;
}

/**
 * The frameless desktop window's own title bar: drag region, the navigation as a
 * menu bar (when preferred over the sidebar), and the window buttons. Renders
 * nothing outside the desktop shell.
 */
export function DesktopTitleBar({ handle = moduleWindowHandle }: { handle?: WindowHandle | null }) {
  const host = useTitleBarHost(handle !== null);
  if (!handle || !host) return null;
  return createPortal(<TitleBar handle={handle} />, host);
}

function TitleBar({ handle }: { handle: WindowHandle }) {
  const navigate = useNavigate();
  const autoHide = preferencesStore((state) => state.autoHideTitleBar);
  const preferredNavigation = preferencesStore((state) => state.preferredNavigation);
  const token = sessionTokenStore((state) => state.token);
  const user = useCurrentUser();
  const navTable = useNavTable();
  const menu = useMemo(() => buildMenuModel(buildNavItems(user?.permissions, navTable)), [user, navTable]);
  const showMenu = preferredNavigation !== "Sidebar" && Boolean(token);

  const [maximized, setMaximized] = useState(false);
  const [revealed, setRevealed] = useState(true);
  const hoveredRef = useRef(false);
  const [openIndex, setOpenIndex] = useState<number | null>(null);
  const [panelX, setPanelX] = useState(0);
  const [barWidth, setBarWidth] = useState(() => window.innerWidth);
  const [lastPanel, setLastPanel] = useState<{ key: string; items: MenuPanelItem[] }>({ key: "", items: [] });
  const pendingOpen = useRef<ReturnType<typeof setTimeout> | null>(null);
  const barRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const contentRef = useRef<HTMLDivElement>(null);
  const wasOpen = useRef(false);

  // ---- window: close requests, maximised tracking, width ----
  useEffect(() => {
    const onCloseRequested = createQuitConfirmation(handle);
    let stop: (() => void) | null = null;
    let disposed = false;
    handle
      .listen(WINDOW_EVENTS.closeRequested, () => void onCloseRequested())
      .then((unlisten) => (disposed ? unlisten() : (stop = unlisten)))
      .catch(logFailure("listening for close requests"));
    return () => {
      disposed = true;
      stop?.();
    };
  }, [handle]);

  useEffect(() => {
    if (!autoHide) return;
    let disposed = false;
    const stops: Array<() => void> = [];
    const ask = () =>
      handle
        .isMaximized()
        .then((value) => {
          if (disposed) return;
          setMaximized(value);
          windowStateStore.getState().setWindowMaximize(value);
        })
        .catch(logFailure("reading the window state"));
    void ask();
    for (const event of [WINDOW_EVENTS.resized, WINDOW_EVENTS.focus, WINDOW_EVENTS.blur]) {
      handle
        .listen(event, () => void ask())
        .then((unlisten) => (disposed ? unlisten() : stops.push(unlisten)))
        .catch(logFailure("listening for window events"));
    }
    return () => {
      disposed = true;
      stops.forEach((stop) => stop());
    };
  }, [autoHide, handle]);

  useEffect(() => {
    const onResize = () => setBarWidth(window.innerWidth);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  // ---- reveal while maximised ----
  useEffect(() => {
    const onMove = (event: globalThis.MouseEvent) => {
      if (!maximized) setRevealed(true);
      else if (event.clientY < 10) setRevealed(true);
      else if (event.clientY > 50 && !hoveredRef.current) setRevealed(false);
    };
    window.addEventListener("mousemove", onMove);
    return () => window.removeEventListener("mousemove", onMove);
  }, [maximized]);
  const hidden = autoHide && maximized && !revealed && Boolean(token);

  // ---- menus ----
  const cancelPending = useCallback(() => {
    if (pendingOpen.current) clearTimeout(pendingOpen.current);
    pendingOpen.current = null;
  }, []);
  const closeMenu = useCallback(() => {
    cancelPending();
    setOpenIndex(null);
  }, [cancelPending]);
  useEffect(() => cancelPending, [cancelPending]);
  useEffect(() => {
    if (!showMenu) closeMenu();
  }, [showMenu, closeMenu]);

  const openItem = openIndex === null ? undefined : menu[openIndex];
  const panelOpen = Boolean(openItem?.hasChildren);
  useEffect(() => {
    if (openItem?.hasChildren) setLastPanel({ key: openItem.path, items: openItem.items });
  }, [openItem]);

  useEffect(() => {
    if (!panelOpen) return;
    const onDown = (event: globalThis.MouseEvent) => {
      if (!panelRef.current?.contains(event.target as Node)) closeMenu();
    };
    document.addEventListener("mousedown", onDown, true);
    return () => document.removeEventListener("mousedown", onDown, true);
  }, [panelOpen, closeMenu]);

  const go = (path: string) => {
    closeAllModals();
    navigate(path);
    closeMenu();
  };

  const onLabelEnter = (index: number, element: HTMLElement) => {
    const item = menu[index];
    if (!item?.hasChildren) {
      closeMenu();
      return;
    }
    const barLeft = barRef.current?.getBoundingClientRect().left ?? 0;
    setPanelX(element.getBoundingClientRect().left - barLeft);
    cancelPending();
    if (openIndex !== null) setOpenIndex(index);
    else pendingOpen.current = setTimeout(() => setOpenIndex(index), 10);
  };

  // ---- panel geometry: height, x and width animate; the glass clip follows ----
  const height = useMotionValue(0);
  const x = useMotionValue(0);
  const width = useMotionValue(220);
  const clipPath = useTransform([height, x, width], ([h, px, pw]) => glassClipPath(barWidth, px as number, pw as number, h as number) ?? "none");
  const shadowOpacity = useTransform(height, [0, 24], [0, 1]);
  const glassHeight = useTransform(height, (h) => TITLE_BAR_HEIGHT + h);

  useLayoutEffect(() => {
    const content = contentRef.current;
    const contentHeight = panelOpen && content ? content.offsetHeight : 0;
    const contentWidth = content ? Math.max(220, content.offsetWidth) : 220;
    if (panelOpen) {
      if (!wasOpen.current) x.set(panelX);
      else void animate(x, panelX, { type: "spring", stiffness: 340, damping: 38, mass: 1 });
      void animate(height, contentHeight, { type: "spring", stiffness: 260, damping: 34, mass: 0.9 });
      void animate(width, contentWidth, { duration: 0.18 });
    } else {
      void animate(height, 0, { duration: 0.2 });
    }
    wasOpen.current = panelOpen;
  }, [panelOpen, panelX, lastPanel, height, x, width]);

  // ---- dragging the window ----
  const onDragRegionMouseDown = (event: MouseEvent<HTMLElement>) => {
    if (event.button !== 0 || !(event.target as Element).hasAttribute?.(DRAG_REGION_ATTRIBUTE)) return;
    event.preventDefault();
    if (event.detail === 2) void handle.toggleMaximize().catch(logFailure("maximise"));
    else void handle.startDragging().catch(logFailure("dragging"));
  };

  const toggleMaximize = () => {
    void handle.toggleMaximize().catch(logFailure("maximise"));
  };

  return (
    <div
      className="fixed inset-x-0 top-0 select-none"
      style={{
        zIndex: 2147483647,
        fontFamily: FONT_STACK,
        letterSpacing: "-0.006em",
        transform: hidden ? "translateY(-100%)" : "translateY(0)",
        transition: "transform 300ms ease",
      }}
      data-titlebar
      data-hidden={hidden ? "true" : "false"}
      onMouseEnter={() => {
        hoveredRef.current = true;
        setRevealed(true);
      }}
      onMouseLeave={() => {
        hoveredRef.current = false;
        closeMenu();
      }}
    >
      <motion.div
        aria-hidden
        className="pointer-events-none absolute inset-x-0 top-0 bg-white/60 backdrop-blur-[24px] backdrop-saturate-[1.8] dark:bg-black/55"
        style={{ height: glassHeight, clipPath }}
      />
      <div ref={barRef} className="relative flex h-8 w-full items-stretch" {...dragRegion} onMouseDown={onDragRegionMouseDown}>
        {showMenu ? (
          <nav className="flex items-stretch pl-2" aria-label="Menu">
            {menu.map((item, index) => (
              <button
                key={item.path}
                type="button"
                tabIndex={-1}
                className={mergeClassNames(
                  "rounded-md px-2.5 text-[13px] font-medium text-neutral-800 dark:text-neutral-100",
                  openIndex === index ? "bg-black/10 dark:bg-white/10" : "hover:bg-black/5 dark:hover:bg-white/5",
                )}
                onMouseEnter={(event) => onLabelEnter(index, event.currentTarget)}
                onMouseLeave={cancelPending}
                onClick={() => {
                  if (!item.hasChildren) go(item.path);
                }}
              >
                {item.label}
              </button>
            ))}
          </nav>
        ) : (
          <div />
        )}
        <div className="flex-1" {...dragRegion} onMouseEnter={closeMenu} />
        <WindowButtons
          maximized={maximized}
          onMinimize={() => void handle.minimize().catch(logFailure("minimise"))}
          onToggleMaximize={toggleMaximize}
          onClose={() => void handle.close().catch(logFailure("close"))}
          onPointerEnter={closeMenu}
        />
      </div>
      <motion.div
        ref={panelRef}
        className="absolute overflow-hidden"
        style={{ top: TITLE_BAR_HEIGHT, left: x, width, height, pointerEvents: panelOpen ? "auto" : "none" }}
        data-menu-panel={panelOpen ? "open" : "closed"}
      >
        <motion.div aria-hidden className="pointer-events-none absolute inset-0 rounded-b-[14px] shadow-lg" style={{ opacity: shadowOpacity }} />
        <MenuPanelContent ref={contentRef} items={lastPanel.items} itemsKey={lastPanel.key} onChoose={go} />
      </motion.div>
    </div>
  );
}
