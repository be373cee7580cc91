import { Toast } from "@heroui/react";
import type { ReactNode } from "react";
import { BrowserRouter } from "react-router-dom";
import { LoaderOverlay } from "../loader/LoaderOverlay";
import { GlobalModalProvider } from "../modals/GlobalModalProvider";
import { SessionGate } from "./SessionGate";
import { SingleSessionGuard } from "./SingleSessionGuard";
import { useCurrentUser } from "./currentUserStore";
import { useFirmProfile } from "./firmProfileStore";

/** Stands in for the application until the layout and routes are mounted in the gate. */
function ApplicationPlaceholder() {
  const user = useCurrentUser();
  const firm = useFirmProfile();
  return (
    <main id="app-root" data-testid="application" className="p-8">
      <h1 className="text-2xl font-semibold">Vornhal</h1>
      <p>
        Signed in as <span data-testid="current-username">{user?.username}</span>
        {firm.name ? ` at ${firm.name}` : ""}
      </p>
    </main>
  );
}

/**
 * The session part of the client's root tree: single-session guard, session gate
 * and, inside it, the application (a placeholder until routes are given).
 */
export function SessionRoot({ children }: { children?: ReactNode }) {
  return (
    <BrowserRouter>
      <GlobalModalProvider>
        <SingleSessionGuard>
          <SessionGate>{children ?? <ApplicationPlaceholder />}</SessionGate>
        </SingleSessionGuard>
      </GlobalModalProvider>
      <Toast.Provider placement="top" />
      <LoaderOverlay />
    </BrowserRouter>
  );
}
