import { useState, type ReactNode } from "react";
import { useCurrentUser } from "../session/currentUserStore";
import { buildNavItems } from "../routes/buildNavItems";
import type { NavPermissionTree } from "../routes/routeTypes";
import { mergeClassNames } from "../theme/mergeClassNames";
import { preferencesStore } from "./preferencesStore";
import { SidebarPanel } from "./Sidebar";
import { SidebarLinkRow } from "./SidebarLinkRow";
import { SidebarProvider } from "./SidebarProvider";

/** Whether the sidebar shows: always in a browser; in the desktop shell when the user prefers it. */
export function sidebarShows(isAppEnv: boolean, preferredNavigation: string): boolean {
  return !isAppEnv || preferredNavigation === "Sidebar";
}

/** Frames every staff page: the sidebar of what the user may open, beside the scrolling content. */
export function AppLayout({ children }: { children?: ReactNode }) {
  const isAppEnv = preferencesStore((state) => state.isAppEnv);
  const preferredNavigation = preferencesStore((state) => state.preferredNavigation);
  const autoHideTitleBar = preferencesStore((state) => state.autoHideTitleBar);
  const user = useCurrentUser();
  const [open, setOpen] = useState(false);
  const [pointerOverSidebar, setPointerOverSidebar] = useState(false);

  const showSidebar = sidebarShows(isAppEnv, preferredNavigation);
  const navItems = buildNavItems(user?.permissions as NavPermissionTree | undefined);
  const dimmed = open || pointerOverSidebar;

  return (
    <div className="flex h-screen w-screen flex-col overflow-hidden md:flex-row" data-testid="app-layout">
      {showSidebar ? (
        <div onMouseEnter={() => setPointerOverSidebar(true)} onMouseLeave={() => setPointerOverSidebar(false)}>
          <SidebarProvider open={open} setOpen={setOpen}>
            <SidebarPanel>
              <div className="mt-8 flex flex-col gap-2">
                {navItems.map((item) => (
                  <SidebarLinkRow key={item.path} item={item} />
                ))}
              </div>
            </SidebarPanel>
          </SidebarProvider>
        </div>
      ) : null}
      <div className="relative isolate w-full">
        <div
          aria-hidden
          data-testid="content-dimmer"
          className={mergeClassNames(
            "pointer-events-none absolute inset-0 z-10 rounded-l-2xl transition-all duration-500",
            dimmed ? "bg-black/40 backdrop-blur-[2px]" : "bg-transparent",
          )}
        />
        <div className={mergeClassNames("content-background", showSidebar && "content-background--rounded")} aria-hidden>
          <div className="content-background__light" />
          <div className="content-background__dark" />
        </div>
        <div className={mergeClassNames("relative h-full", showSidebar ? "w-full md:w-[calc(100vw-60px)]" : "w-full")}>
          <main
            data-testid="page-scroller"
            className={mergeClassNames("custom-scrollbar h-full overflow-y-auto p-2 [scrollbar-gutter:stable]", autoHideTitleBar ? "pt-0" : "pt-8")}
          >
            {children}
          </main>
        </div>
      </div>
    </div>
  );
}
