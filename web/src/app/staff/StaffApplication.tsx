import { useEffect } from "react";
import { I18nProvider } from "react-aria-components";
import { AppContextMenuScope } from "@/core/contextMenu";
import { UpdateChecker, isDesktopShell, windowStateStore } from "@/core/desktop";
import { AppLayout, preferencesStore } from "@/core/layout";
import { globalLoader } from "@/core/loader";
import { CalculatorHotkey, GlobalModalProvider } from "@/core/modals";
import { AppRoutes } from "@/core/routes";
import { SingleSessionGuard } from "@/core/session";
import { SessionGate } from "@/features/auth/SessionGate";
import { FileViewerHost } from "@/features/fileViewer";

/** The staff application: providers, the session gate and, once signed in, the layout and pages. */
export function StaffApplication() {
  const lowDeviceMode = preferencesStore((state) => state.lowDeviceMode);
  const autoHideTitleBar = preferencesStore((state) => state.autoHideTitleBar);
  const windowMaximized = windowStateStore((state) => state.isWindowMaximized);

  useEffect(() => {
    globalLoader.show("Setting Up Environment");
  }, []);

  return (
    <div className="h-screen w-screen outline-none">
      <I18nProvider locale="en-GB">
        <AppContextMenuScope>
          <GlobalModalProvider lowDeviceMode={lowDeviceMode} reserveTitleBarSpace={isDesktopShell && (windowMaximized || !autoHideTitleBar)}>
            <UpdateChecker />
            <CalculatorHotkey />
            <SingleSessionGuard>
              <SessionGate>
                <div className="fixed inset-0 -z-10 bg-neutral-100 dark:bg-neutral-950" aria-hidden />
                <FileViewerHost />
                <AppLayout>
                  <AppRoutes />
                </AppLayout>
              </SessionGate>
            </SingleSessionGuard>
          </GlobalModalProvider>
        </AppContextMenuScope>
      </I18nProvider>
    </div>
  );
}
