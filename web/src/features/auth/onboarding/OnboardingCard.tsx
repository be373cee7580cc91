import { useState, type FormEvent } from "react";
import { useCurrentUser } from "@/core/session/currentUserStore";
import { FirmDetailsStep } from "./FirmDetailsStep";
import {
  EMPTY_FIRM_DETAILS,
  firstOnboardingStep,
  initialPersonalDetails,
  type FirmDetailsForm,
  type OnboardingStep,
  type PasswordForm,
  type PersonalDetailsForm,
} from "./onboardingForms";
import { changeTemporaryPassword, saveFirmDetails, savePersonalDetails, type StepOutcome } from "./onboardingRequests";
import { firmDetailsError, passwordStepError, personalDetailsError } from "./onboardingValidation";
import { PasswordStep } from "./PasswordStep";
import { PersonalDetailsStep } from "./PersonalDetailsStep";
import { StepIndicator } from "./StepIndicator";

/**
 * First sign-in of a user made by an administrator: details (the firm's, for its
 * first user), then a new password in place of the temporary one.
 */
export function OnboardingCard({ onFinished }: { onFinished: () => void }) {
  const user = useCurrentUser();
  const isFirmOwner = user?.username === "admin";
  const [step, setStep] = useState<OnboardingStep>(() => firstOnboardingStep(user));
  const [firm, setFirm] = useState<FirmDetailsForm>(EMPTY_FIRM_DETAILS);
  const [personal, setPersonal] = useState<PersonalDetailsForm>(() => initialPersonalDetails(user));
  const [password, setPassword] = useState<PasswordForm>({ currentPassword: "", newPassword: "", confirmPassword: "" });
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");

  async function run(check: () => string | null, save: () => Promise<StepOutcome>, done: () => void) {
    const problem = check();
    if (problem) {
      setError(problem);
      return;
    }
    setError("");
    setBusy(true);
    const outcome = await save();
    setBusy(false);
    if (outcome.ok) done();
    else setError(outcome.message);
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    if (step === "password") {
      void run(
        () => passwordStepError(password),
        () => changeTemporaryPassword(password),
        onFinished,
      );
    } else if (isFirmOwner) {
      void run(
        () => firmDetailsError(firm),
        () => saveFirmDetails(firm),
        () => setStep("password"),
      );
    } else {
      void run(
        () => personalDetailsError(personal),
        () => savePersonalDetails(personal, user?.username ?? ""),
        () => setStep("password"),
      );
    }
  }

  return (
    <div className="login-bg">
      <div className="login-card" style={{ maxWidth: 560 }}>
        <StepIndicator step={step} />
        {error ? (
          <p
            className="mb-4 rounded-lg border border-red-300 bg-red-50 px-3 py-2 text-sm text-red-700 dark:border-red-800 dark:bg-red-950 dark:text-red-300"
            role="alert"
          >
            {error}
          </p>
        ) : null}
        <form className="login-form" noValidate onSubmit={submit}>
          {step === "password" ? (
            <PasswordStep form={password} disabled={busy} onChange={(changes) => setPassword((current) => ({ ...current, ...changes }))} />
          ) : isFirmOwner ? (
            <FirmDetailsStep form={firm} disabled={busy} onChange={(changes) => setFirm((current) => ({ ...current, ...changes }))} />
          ) : (
            <PersonalDetailsStep form={personal} disabled={busy} onChange={(changes) => setPersonal((current) => ({ ...current, ...changes }))} />
          )}
          <button type="submit" className="login-submit-btn" disabled={busy}>
            {step === "password" ? (busy ? "Updating..." : "Set Password & Continue") : busy ? "Saving..." : "Continue"}
          </button>
        </form>
      </div>
    </div>
  );
}
