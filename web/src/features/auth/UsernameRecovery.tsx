import { useState } from "react";
import { usernameRecoveryRequestSchema } from "@vornhal/model/auth";
import { LoginField } from "./LoginField";
import { requestUsernameReminder } from "./recoveryRequests";
import { SignInHeader } from "./SignInHeader";
import type { SignInPage } from "./signInPages";

export function UsernameRecovery({ goTo }: { goTo: (page: SignInPage) => void }) {
  const [email, setEmail] = useState("");
  const [sentTo, setSentTo] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");

  async function send() {
    const request = usernameRecoveryRequestSchema.safeParse({ email });
    if (!request.success) {
      setError(request.error.issues[0]!.message);
      return;
    }
    const address = request.data.email;
    setBusy(true);
    setError("");
    const result = await requestUsernameReminder(address);
    setBusy(false);
    if (!result.ok) {
      setError(result.message);
      return;
    }
    setSentTo(address);
  }

  if (sentTo) {
    return (
      <div className="login-bg">
        <div className="login-card">
          <SignInHeader subtitle="Check your email" />
          <div className="login-form">
            <p className="fp-hint">
              If an account is associated with <strong>{sentTo}</strong>, we&apos;ve emailed the Company ID and username to it. It may take a minute
              to arrive — don&apos;t forget to check spam.
            </p>
            <button type="button" className="login-submit-btn" onClick={() => goTo("sign-in")}>
              Back to sign in
            </button>
          </div>
        </div>
      </div>
    );
  }

  return (
    <div className="login-bg">
      <div className="login-card">
        <SignInHeader subtitle="Recover your username" />
        <form
          className="login-form"
          noValidate
          onSubmit={(event) => {
            event.preventDefault();
            void send();
          }}
        >
          <p className="fp-hint">Enter the email address linked to your account. We&apos;ll send your Company ID and username to it.</p>
          <LoginField
            label="Email"
            name="email"
            type="email"
            autoComplete="email"
            value={email}
            disabled={busy}
            onChange={(event) => {
              setEmail(event.target.value);
              setError("");
            }}
          />
          {error ? (
            <p className="login-error-msg" role="alert">
              {error}
            </p>
          ) : null}
          <button type="submit" className="login-submit-btn" disabled={busy}>
            {busy ? "Sending…" : "Send my details"}
          </button>
          <button type="button" className="fp-back" onClick={() => goTo("sign-in")}>
            ← Back to sign in
          </button>
        </form>
      </div>
    </div>
  );
}
