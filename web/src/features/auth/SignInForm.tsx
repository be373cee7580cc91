import { toast } from "@heroui/react";
import { useState, type FormEvent } from "react";
import { LoginField } from "./LoginField";
import { SignInHeader } from "./SignInHeader";
import { requestSignIn, type SignInFields } from "./signInRequest";
import { validateSignIn, type SignInErrors } from "./signInValidation";
import type { SignInPage } from "./signInPages";

type SignInFormProps = { goTo: (page: SignInPage) => void; reload?: () => void };

export function SignInForm({ goTo, reload = () => window.location.reload() }: SignInFormProps) {
  const [fields, setFields] = useState<SignInFields>({ companyUsername: "", username: "", password: "" });
  const [errors, setErrors] = useState<SignInErrors>({});
  const [busy, setBusy] = useState(false);

  const change = (key: keyof SignInFields) => (value: string) => {
    setFields((current) => ({ ...current, [key]: value }));
    setErrors((current) => (current[key] ? { ...current, [key]: undefined } : current));
  };

  async function submit(event?: FormEvent) {
    event?.preventDefault();
    if (busy) return;
    const found = validateSignIn(fields);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    setBusy(true);
    try {
      const outcome = await requestSignIn(fields);
      if (outcome.ok) {
        reload();
        return;
      }
      toast.danger(outcome.message);
    } finally {
      setBusy(false);
    }
  }

  return (
    <div className="login-bg">
      <div className="login-card">
        <SignInHeader subtitle="Sign in to your account" />
        <form className="login-form" noValidate onSubmit={(event) => void submit(event)}>
          <LoginField
            label="Company ID"
            name="companyUsername"
            placeholder="your-company"
            autoComplete="organization"
            value={fields.companyUsername}
            error={errors.companyUsername}
            disabled={busy}
            onChange={(event) => change("companyUsername")(event.target.value)}
          />
          <LoginField
            label="Username"
            name="username"
            placeholder="username"
            autoComplete="username"
            value={fields.username}
            error={errors.username}
            disabled={busy}
            onChange={(event) => change("username")(event.target.value)}
          />
          <LoginField
            label="Password"
            name="password"
            type="password"
            placeholder="••••••••"
            autoComplete="current-password"
            value={fields.password}
            error={errors.password}
            disabled={busy}
            onChange={(event) => change("password")(event.target.value)}
          />
          <button type="submit" className="login-submit-btn" disabled={busy}>
            {busy ? "Signing in…" : "Sign In"}
          </button>
        </form>
        <div className="login-link-row">
          <button type="button" className="login-link" onClick={() => goTo("forgot-username")}>
            Forgot username?
          </button>
          <button type="button" className="login-link" onClick={() => goTo("forgot-password")}>
            Forgot password?
          </button>
        </div>
      </div>
    </div>
  );
}
