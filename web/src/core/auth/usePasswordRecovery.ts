import { toast } from "@heroui/react";
import { useCallback, useState } from "react";
import { emptyOtpSlots, OTP_LENGTH, otpValue } from "./OtpInput";
import { requestRecoveryCode, resetPassword, verifyRecoveryCode } from "./recoveryRequests";
import type { SignInPage } from "./signInPages";
import { useResendCountdown } from "./useResendCountdown";

const CODE_RESET_CODES = ["OTP_LOCKED", "OTP_EXPIRED"];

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
    <T,>(set: (value: T) => void) =>
    (value: T) => {
      set(value);
      setError("");
    };

  async function sendCode(isResend: boolean) {
    const company = companyUsername.trim();
    const user = username.trim();
    if (!company || !user) {
      setError("Company ID and username are required");
      return;
    }
    setBusy(true);
    setError("");
    const result = await requestRecoveryCode(company, user);
    setBusy(false);
    if (!result.ok) {
      setError(result.message);
      return;
    }
    const masked = result.body.maskedEmail;
    setMaskedEmail(typeof masked === "string" ? masked : "");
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
    if (code.length !== OTP_LENGTH) {
      setError(`Enter the ${OTP_LENGTH}-digit code`);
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
    if (newPassword.length < 8 || newPassword.length > 16) {
      setError("Password must be 8–16 characters");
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
