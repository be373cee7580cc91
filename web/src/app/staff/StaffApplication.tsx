import { Suspense, useEffect } from "react";
import { I18nProvider } from "react-aria-components";
import { AppContextMenuScope } from "@/core/contextMenu";
import { UpdateChecker, isDesktopShell, windowStateStore } from "@/core/desktop";
import { preferencesStore } from "@/core/layout";
import { globalLoader } from "@/core/loader";
import { CalculatorHotkey, GlobalModalProvider } from "@/core/modals";
import { lazyPage } from "@/core/routes/lazyPage";
import { SingleSessionGuard } from "@/core/session";
import { SessionGate } from "@/features/auth/SessionGate";
import { OnDemandFallback } from "../dispatch/OnDemandFallback";

// Layout, pages and file viewer load once signed in, never on the way to the sign-in form.
const SignedInShell = lazyPage(() => import("./SignedInShell"));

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
                <Suspense fallback={<OnDemandFallback />}>
                  <SignedInShell />
                </Suspense>
              </SessionGate>
            </SingleSessionGuard>
          </GlobalModalProvider>
        </AppContextMenuScope>
      </I18nProvider>
    </div>
  );
}
