import { BrowserRouter } from "react-router-dom";
import { AppDispatcher } from "./app/dispatch/AppDispatcher";
import { AppFrame } from "./app/frame/AppFrame";
import { RootErrorBoundary } from "@/core/crash";
import { DesktopTitleBar } from "@/core/titlebar";

/** The root tree: crash boundary, router, title bar and the frame around the dispatcher. */
export function App() {
  return (
    <RootErrorBoundary>
      <BrowserRouter>
        <DesktopTitleBar />
        <AppFrame>
          <div className="scrollbar-thin" data-scrollbar="thin">
            <AppDispatcher />
          </div>
        </AppFrame>
      </BrowserRouter>
    </RootErrorBoundary>
  );
}
