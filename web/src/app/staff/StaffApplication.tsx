import { Suspense, useEffect } from "react";
import { I18nProvider } from "react-aria-components";
import { AppContextMenuScope } from "@/core/contextMenu";
import { UpdateChecker, isDesktopShell, windowStateStore } from "@/core/desktop";
import { preferencesStore } from "@/core/layout";
import { globalLoader } from "@/core/loader";
import { CalculatorHotkey, GlobalModalProvider } from "@/core/modals";
import { deferredComponent, useLoadAfterFirstScreen } from "@/core/boot/deferredComponent";
import { SingleSessionGuard } from "@/core/session";
import { SessionGate } from "@/features/auth/SessionGate";
import { OnDemandFallback } from "../dispatch/OnDemandFallback";

// Layout, route table, pages and file viewer stay off the way to the sign-in form: they load
// once the form is up, so signing in finds them at hand, or at once for a kept session.
const SignedInShell = deferredComponent(() => import("./SignedInShell"));

/** The staff application: providers, the session gate and, once signed in, the layout and pages. */
export function StaffApplication() {
  const lowDeviceMode = preferencesStore((state) => state.lowDeviceMode);
  const autoHideTitleBar = preferencesStore((state) => state.autoHideTitleBar);
  const windowMaximized = windowStateStore((state) => state.isWindowMaximized);
  useLoadAfterFirstScreen(SignedInShell);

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
