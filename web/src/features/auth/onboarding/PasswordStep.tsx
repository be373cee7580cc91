import { LoginField } from "../LoginField";
import type { PasswordForm } from "./onboardingForms";

type PasswordStepProps = {
  form: PasswordForm;
  onChange: (changes: Partial<PasswordForm>) => void;
  disabled: boolean;
};

export function PasswordStep({ form, onChange, disabled }: PasswordStepProps) {
  return (
    <>
      <h2 className="text-xl font-semibold">Create Your Password</h2>
      <p className="login-sub mb-2">Replace the temporary password with a secure one you&apos;ll remember.</p>
      <LoginField
        label="Current Password (Temp) *"
        type="password"
        autoComplete="current-password"
        placeholder="Enter your temporary password"
        value={form.currentPassword}
        disabled={disabled}
        onChange={(e) => onChange({ currentPassword: e.target.value })}
      />
      <LoginField
        label="New Password *"
        type="password"
        autoComplete="new-password"
        placeholder="At least 8 characters"
        value={form.newPassword}
        disabled={disabled}
        onChange={(e) => onChange({ newPassword: e.target.value })}
      />
      <LoginField
        label="Confirm Password *"
        type="password"
        autoComplete="new-password"
        placeholder="Re-enter your new password"
        value={form.confirmPassword}
        disabled={disabled}
        onChange={(e) => onChange({ confirmPassword: e.target.value })}
      />
    </>
  );
}
