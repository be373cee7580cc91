import { lazy, Suspense } from "react";
import { BrowserRouter } from "react-router-dom";
import { AppDispatcher } from "./app/dispatch/AppDispatcher";
import { AppFrame } from "./app/frame/AppFrame";
import { RootErrorBoundary } from "@/core/crash";
import { windowHandle } from "@/core/titlebar/windowHandle";

// Only the desktop shell has a title bar: a browser never loads its code.
const DesktopTitleBar = lazy(() => import("@/core/titlebar/DesktopTitleBar").then((module) => ({ default: module.DesktopTitleBar })));

/** The root tree: crash boundary, router, title bar and the frame around the dispatcher. */
export function App() {
  return (
    <RootErrorBoundary>
      <BrowserRouter>
        {windowHandle && (
          <Suspense fallback={null}>
            <DesktopTitleBar />
          </Suspense>
        )}
        <AppFrame>
          <div className="scrollbar-thin" data-scrollbar="thin">
            <AppDispatcher />
          </div>
        </AppFrame>
      </BrowserRouter>
    </RootErrorBoundary>
  );
}
