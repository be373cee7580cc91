import { passwordCodeRequest, passwordCodeVerifyRequest, passwordResetRequest, usernameReminderRequest } from "@vornhal/model/requests";
import { sendRequest, type RequestResult } from "@/core/service/sendRequest";

export const GENERIC_FAILURE = "Something went wrong. Please try again.";

export function requestRecoveryCode(companyUsername: string, username: string): Promise<RequestResult<typeof passwordCodeRequest>> {
  return sendRequest(passwordCodeRequest, { companyUsername, username }, { fallback: GENERIC_FAILURE });
}

export function verifyRecoveryCode(companyUsername: string, username: string, otp: string): Promise<RequestResult<typeof passwordCodeVerifyRequest>> {
  return sendRequest(passwordCodeVerifyRequest, { companyUsername, username, otp }, { fallback: "Incorrect code." });
}

export function resetPassword(
  companyUsername: string,
  username: string,
  otp: string,
  newPassword: string,
): Promise<RequestResult<typeof passwordResetRequest>> {
  return sendRequest(
    passwordResetRequest,
    { otp, newpassword: newPassword, companyusername: companyUsername, username },
    { fallback: "Couldn't reset the password." },
  );
}

export function requestUsernameReminder(email: string): Promise<RequestResult<typeof usernameReminderRequest>> {
  return sendRequest(usernameReminderRequest, { email }, { fallback: GENERIC_FAILURE });
}
