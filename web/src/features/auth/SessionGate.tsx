import { useEffect, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "react-router-dom";
import { OnboardingCard } from "./onboarding/OnboardingCard";
import { SignInScreen } from "./SignInScreen";
import { globalLoader } from "@/core/loader/globalLoader";
import { serviceSocketUrl } from "@/core/service/apiBase";
import { CLIENT_VERSION } from "@/core/service/clientVersion";
import { forceUpdate } from "@/core/service/forceUpdate";
import { sessionTokenStore } from "@/core/service/sessionTokenStore";
import { StorageLock } from "@/core/storage/StorageLock";
import { ActiveInAnotherWindowCard, LoggedInElsewhereCard, UnreadableSessionCard } from "@/core/session/SessionCards";
import { SessionConnection, sessionSocketUrl } from "@/core/session/sessionConnection";
import { runGateMountHooks, runSocketClosedHooks } from "@/core/session/sessionHooks";
import { signOutQuietly } from "@/core/session/signOut";
import { startSession, startSessionRequests } from "@/core/session/startSession";
import type { InitMessagePayload } from "@vornhal/model/socket";

type GateView = "sign-in" | "onboarding" | "application" | "none";
type GateCard = "replaced" | "elsewhere" | "unreadable" | null;

/** Keeps only the sign-in screen's own query (`page`) when the gate sends a signed-out user to "/". */
function signInSearch(): string {
  const page = new URLSearchParams(window.location.search).get("page");
  return page ? `?${new URLSearchParams({ page }).toString()}` : "";
}

/**
 * Holds the session: opens the socket, waits for the service's `initMessage`,
 * then shows sign-in, first-login onboarding or the application (behind the
 * storage lock), and reacts to the codes by which the service ends a session.
 */
export function SessionGate({ children }: { children?: ReactNode }) {
  const [view, setView] = useState<GateView>("sign-in");
  const [card, setCard] = useState<GateCard>(null);
  /** The session that is waiting for onboarding to finish before it makes its requests. */
  const onboardingSession = useRef<InitMessagePayload | null>(null);
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  useEffect(() => {
    navigateRef.current = navigate;
  }, [navigate]);

  useEffect(() => {
    const cleanupHooks = runGateMountHooks();
    globalLoader.show();
    const connection = new SessionConnection(sessionSocketUrl(serviceSocketUrl, CLIENT_VERSION), {
      onOperatorSession: () => {
        void signOutQuietly().then(() => window.location.reload());
      },
      onInitMessage: (payload) => {
        setCard(null);
        const next = startSession(payload);
        onboardingSession.current = next === "onboarding" ? payload : null;
        setView(next);
      },
      onVersionMismatch: () => {
        globalLoader.hide();
        void forceUpdate();
      },
      onUnreadableInitMessage: () => {
        setView("none");
        globalLoader.hide();
        setCard("unreadable");
      },
      onClose: (reaction, initialised) => {
        runSocketClosedHooks();
        switch (reaction) {
          case "replaced":
            sessionTokenStore.getState().clearToken();
            setView("none");
            globalLoader.hide();
            setCard("replaced");
            return;
          case "signed-out":
            if (initialised) {
              globalLoader.hide();
              void signOutQuietly().then(() => window.location.replace("/login"));
            } else {
              navigateRef.current({ pathname: "/", search: signInSearch() }, { replace: true });
              setView("sign-in");
              globalLoader.hide();
            }
            return;
          case "elsewhere":
            setCard("elsewhere");
            setView((current) => (current === "sign-in" ? current : "none"));
            sessionTokenStore.getState().clearToken();
            void signOutQuietly();
            return;
          default:
            return;
        }
      },
    });
    connection.start();
    return () => {
      connection.stop();
      cleanupHooks();
    };
  }, []);

  function finishOnboarding() {
    const session = onboardingSession.current;
    onboardingSession.current = null;
    if (session) startSessionRequests(session);
    setView("application");
  }

  return (
    <>
      {view === "sign-in" ? <SignInScreen /> : null}
      {view === "onboarding" ? <OnboardingCard onFinished={finishOnboarding} /> : null}
      {view === "application" ? (
        <div data-session-view="application" className="contents">
          <StorageLock>{children}</StorageLock>
        </div>
      ) : null}
      {card === "replaced" ? <ActiveInAnotherWindowCard /> : null}
      {card === "elsewhere" && view !== "sign-in" ? <LoggedInElsewhereCard showLoginLink /> : null}
      {card === "unreadable" && view === "none" ? <UnreadableSessionCard /> : null}
    </>
  );
}
