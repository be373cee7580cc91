import type { ReactNode } from "react";

function CentredCard({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <div className="login-bg">
      <div className="login-card text-center" role="alert">
        <h2 className="mb-3 text-xl font-semibold">{title}</h2>
        {children}
      </div>
    </div>
  );
}

export const ELSEWHERE_TITLE = "Logged in from another location";
export const ELSEWHERE_TEXT = "Only one active session is allowed at a Time.";

/** This account signed in from somewhere else (or another tab holds the session). */
export function LoggedInElsewhereCard({ showLoginLink }: { showLoginLink: boolean }) {
  return (
    <CentredCard title={ELSEWHERE_TITLE}>
      <p className="text-sm">{ELSEWHERE_TEXT}</p>
      {showLoginLink ? (
        <a className="login-link mt-5 inline-block" href="/">
          Go To Login
        </a>
      ) : null}
    </CentredCard>
  );
}

/** Another window of the same user took the session over. */
export function ActiveInAnotherWindowCard() {
  return (
    <CentredCard title="Active in another window">
      <p className="mb-6 text-sm">
        This account is being used in another tab or window. Only one window can be active at a time. Continue there, or take over here.
      </p>
      <button type="button" className="login-submit-btn" onClick={() => window.location.reload()}>
        Use this window
      </button>
    </CentredCard>
  );
}

export const UNREADABLE_SESSION_TITLE = "Could not start your session";
export const UNREADABLE_SESSION_TEXT = "The service sent session details this version of the app cannot read. Trying to connect again…";

/** The service's first frame could not be read; the gate keeps reconnecting behind this card. */
export function UnreadableSessionCard() {
  return (
    <CentredCard title={UNREADABLE_SESSION_TITLE}>
      <p className="text-sm">{UNREADABLE_SESSION_TEXT}</p>
    </CentredCard>
  );
}
