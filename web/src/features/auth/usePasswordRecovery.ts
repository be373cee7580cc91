import { toast } from "@heroui/react";
import { useCallback, useState } from "react";
import { passwordCodeRequestSchema, recoveryCodeSchema, recoveryErrorCodes, recoveryPasswordSchema } from "@vornhal/model/auth";
import { emptyOtpSlots, otpValue } from "./OtpInput";
import { requestRecoveryCode, resetPassword, verifyRecoveryCode } from "./recoveryRequests";
import type { SignInPage } from "./signInPages";
import { useResendCountdown } from "./useResendCountdown";

/** Replies after which the typed code is of no more use. */
const CODE_RESET_CODES: readonly string[] = [recoveryErrorCodes.locked, recoveryErrorCodes.expired];

/** State and requests of the three password-recovery pages. */
export function usePasswordRecovery(goTo: (page: SignInPage) => void) {
  const [companyUsername, setCompanyUsername] = useState("");
  const [username, setUsername] = useState("");
  const [maskedEmail, setMaskedEmail] = useState("");
  const [slots, setSlots] = useState<string[]>(emptyOtpSlots);
  const [verifiedCode, setVerifiedCode] = useState("");
  const [newPassword, setNewPassword] = useState("");
  const [confirmPassword, setConfirmPassword] = useState("");
  const [showPassword, setShowPassword] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");
  const countdown = useResendCountdown();

  /** Setter that also clears the shared error text. */
  const editing =
    <T>(set: (value: T) => void) =>
    (value: T) => {
      set(value);
      setError("");
    };

  async function sendCode(isResend: boolean) {
    const request = passwordCodeRequestSchema.safeParse({ companyUsername, username });
    if (!request.success) {
      setError(request.error.issues[0]!.message);
      return;
    }
    setBusy(true);
    setError("");
    const result = await requestRecoveryCode(request.data.companyUsername, request.data.username);
    setBusy(false);
    if (!result.ok) {
      setError(result.message);
      return;
    }
    setMaskedEmail(result.extras.maskedEmail);
    countdown.restart();
    if (isResend) {
      setSlots(emptyOtpSlots());
      toast.success("A new code has been sent.");
    } else {
      goTo("forgot-password-otp-enter");
    }
  }

  async function verify(code: string = otpValue(slots)) {
    if (busy) return;
    const checked = recoveryCodeSchema.safeParse(code);
    if (!checked.success) {
      setError(checked.error.issues[0]!.message);
      return;
    }
    setBusy(true);
    setError("");
    const result = await verifyRecoveryCode(companyUsername.trim(), username.trim(), code);
    setBusy(false);
    if (!result.ok) {
      setError(result.message);
      if (result.code && CODE_RESET_CODES.includes(result.code)) setSlots(emptyOtpSlots());
      return;
    }
    setVerifiedCode(code);
    goTo("forgot-password-set");
  }

  async function updatePassword() {
    const checked = recoveryPasswordSchema.safeParse(newPassword);
    if (!checked.success) {
      setError(checked.error.issues[0]!.message);
      return;
    }
    if (newPassword !== confirmPassword) {
      setError("Passwords don't match");
      return;
    }
    setBusy(true);
    setError("");
    const result = await resetPassword(companyUsername.trim(), username.trim(), verifiedCode, newPassword);
    setBusy(false);
    if (!result.ok) {
      setError(result.message);
      if (result.code && CODE_RESET_CODES.includes(result.code)) {
        // The verified code is dropped once the first page shows (see `forgetVerifiedCode`).
        setSlots(emptyOtpSlots());
        goTo("forgot-password");
      }
      return;
    }
    // Leaving for the sign-in form discards this state with the recovery screen.
    toast.success("Password updated. Please sign in.");
    goTo("sign-in");
  }

  /**
   * Called when the first page shows. Clearing the code there rather than with the
   * move itself keeps the set page's guard from sending the user to the code page
   * in the render between the two.
   */
  const forgetVerifiedCode = useCallback(() => setVerifiedCode(""), []);

  return {
    forgetVerifiedCode,
    companyUsername,
    setCompanyUsername: editing(setCompanyUsername),
    username,
    setUsername: editing(setUsername),
    maskedEmail,
    slots,
    setSlots: editing(setSlots),
    verifiedCode,
    newPassword,
    setNewPassword: editing(setNewPassword),
    confirmPassword,
    setConfirmPassword: editing(setConfirmPassword),
    showPassword,
    setShowPassword,
    busy,
    error,
    setError,
    secondsLeft: countdown.secondsLeft,
    sendCode,
    verify,
    updatePassword,
  };
}
