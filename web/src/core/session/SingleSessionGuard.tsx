import { useEffect, useState, type ReactNode } from "react";
import { globalLoader } from "../loader/globalLoader";
import { getSessionToken } from "../service/sessionTokenStore";
import { LoggedInElsewhereCard } from "./SessionCards";

export const SINGLE_SESSION_CHANNEL = "single-session";
export const SINGLE_SESSION_WAIT_MS = 300;

type GuardState = "checking" | "allowed" | "blocked";
type GuardMessage = { type?: unknown };

/**
 * Makes sure no other tab of this browser profile holds a session before the
 * gate opens a socket. While it is mounted it also answers other tabs' checks.
 */
export function SingleSessionGuard({ children }: { children?: ReactNode }) {
  const [state, setState] = useState<GuardState>("checking");

  useEffect(() => {
    globalLoader.show("Setting Up Environment");
    if (typeof BroadcastChannel === "undefined") {
      setState("allowed");
      return;
    }
    const channel = new BroadcastChannel(SINGLE_SESSION_CHANNEL);
    let decided = false;
    const timer = setTimeout(() => {
      decided = true;
      setState((current) => (current === "checking" ? "allowed" : current));
    }, SINGLE_SESSION_WAIT_MS);
    channel.onmessage = (event: MessageEvent<GuardMessage>) => {
      const type = event.data?.type;
      if (type === "PING") {
        if (getSessionToken()) channel.postMessage({ type: "ACTIVE" });
      } else if (type === "ACTIVE" && !decided) {
        decided = true;
        clearTimeout(timer);
        globalLoader.hide();
        setState("blocked");
      }
    };
    channel.postMessage({ type: "PING" });
    return () => {
      clearTimeout(timer);
      channel.close();
    };
  }, []);

  if (state === "checking") return null;
  if (state === "blocked") return <LoggedInElsewhereCard showLoginLink={false} />;
  return <>{children}</>;
}
