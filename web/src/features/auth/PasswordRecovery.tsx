import { useEffect } from "react";
import { LoginField } from "./LoginField";
import { recoveryCodeLength } from "@vornhal/model/auth";
import { OtpInput } from "./OtpInput";
import { SignInHeader } from "./SignInHeader";
import type { RecoveryPage, SignInPage } from "./signInPages";
import { usePasswordRecovery } from "./usePasswordRecovery";

type PasswordRecoveryProps = { page: RecoveryPage; goTo: (page: SignInPage) => void };

const SUBTITLES: Record<RecoveryPage, string> = {
  "forgot-password": "Reset your password",
  "forgot-password-otp-enter": "Enter verification code",
  "forgot-password-set": "Set a new password",
};

/** Where a page may not be shown yet, the page to show instead. */
function guardedPage(page: RecoveryPage, knowsAccount: boolean, hasVerifiedCode: boolean): RecoveryPage {
  if (page === "forgot-password-otp-enter" && !knowsAccount) return "forgot-password";
  if (page === "forgot-password-set" && !hasVerifiedCode) return knowsAccount ? "forgot-password-otp-enter" : "forgot-password";
  return page;
}

export function PasswordRecovery({ page, goTo }: PasswordRecoveryProps) {
  const recovery = usePasswordRecovery(goTo);
  const knowsAccount = Boolean(recovery.companyUsername.trim() && recovery.username.trim());
  const allowed = guardedPage(page, knowsAccount, Boolean(recovery.verifiedCode));
  useEffect(() => {
    if (allowed !== page) goTo(allowed);
  }, [allowed, page, goTo]);
  const { forgetVerifiedCode } = recovery;
  useEffect(() => {
    if (page === "forgot-password") forgetVerifiedCode();
  }, [page, forgetVerifiedCode]);
  if (allowed !== page) return null;

  const errorBox = recovery.error ? (
    <p className="login-error-msg" role="alert">
      {recovery.error}
    </p>
  ) : null;
  const backToSignIn = (
    <button type="button" className="fp-back" onClick={() => goTo("sign-in")}>
      ← Back to sign in
    </button>
  );

  return (
    <div className="login-bg">
      <div className="login-card">
        <SignInHeader subtitle={SUBTITLES[page]} />
        {page === "forgot-password" ? (
          <form
            className="login-form"
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              void recovery.sendCode(false);
            }}
          >
            <p className="fp-hint">Enter your Company ID and username. We&apos;ll email a verification code to the address on your account.</p>
            <LoginField
              label="Company ID"
              name="companyUsername"
              placeholder="your-company"
              autoComplete="organization"
              value={recovery.companyUsername}
              disabled={recovery.busy}
              onChange={(event) => recovery.setCompanyUsername(event.target.value)}
            />
            <LoginField
              label="Username"
              name="username"
              placeholder="username"
              autoComplete="username"
              value={recovery.username}
              disabled={recovery.busy}
              onChange={(event) => recovery.setUsername(event.target.value)}
            />
            {errorBox}
            <button type="submit" className="login-submit-btn" disabled={recovery.busy}>
              {recovery.busy ? "Sending…" : "Send code"}
            </button>
            {backToSignIn}
          </form>
        ) : null}

        {page === "forgot-password-otp-enter" ? (
          <form
            className="login-form"
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              void recovery.verify();
            }}
          >
            <p className="fp-hint">
              We sent an {recoveryCodeLength}-digit code
              {recovery.maskedEmail ? (
                <>
                  {" to "}
                  <strong>{recovery.maskedEmail}</strong>
                </>
              ) : null}
              . Enter it below.
            </p>
            <OtpInput
              slots={recovery.slots}
              disabled={recovery.busy}
              onChange={(slots) => recovery.setSlots(slots)}
              onComplete={(code) => void recovery.verify(code)}
            />
            {errorBox}
            <button type="submit" className="login-submit-btn" disabled={recovery.busy}>
              {recovery.busy ? "Verifying…" : "Verify code"}
            </button>
            {recovery.secondsLeft > 0 ? (
              <p className="fp-resend">Resend code in {recovery.secondsLeft}s</p>
            ) : (
              <button type="button" className="fp-resend login-link" disabled={recovery.busy} onClick={() => void recovery.sendCode(true)}>
                Resend code
              </button>
            )}
            <button type="button" className="fp-back" onClick={() => goTo("forgot-password")}>
              ← Start over
            </button>
          </form>
        ) : null}

        {page === "forgot-password-set" ? (
          <form
            className="login-form"
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              void recovery.updatePassword();
            }}
          >
            <LoginField
              label="New password"
              name="newPassword"
              type={recovery.showPassword ? "text" : "password"}
              placeholder="8–16 characters"
              autoComplete="new-password"
              value={recovery.newPassword}
              disabled={recovery.busy}
              onChange={(event) => recovery.setNewPassword(event.target.value)}
            />
            <LoginField
              label="Confirm password"
              name="confirmPassword"
              type={recovery.showPassword ? "text" : "password"}
              placeholder="Re-enter password"
              autoComplete="new-password"
              value={recovery.confirmPassword}
              disabled={recovery.busy}
              onChange={(event) => recovery.setConfirmPassword(event.target.value)}
            />
            <button type="button" className="fp-show-pw" onClick={() => recovery.setShowPassword(!recovery.showPassword)}>
              {recovery.showPassword ? "Hide password" : "Show password"}
            </button>
            {errorBox}
            <button type="submit" className="login-submit-btn" disabled={recovery.busy}>
              {recovery.busy ? "Updating…" : "Update password"}
            </button>
          </form>
        ) : null}
      </div>
    </div>
  );
}
