import type {
  PasswordCodeRequest,
  PasswordCodeVerifyRequest,
  PasswordResetRequest,
  UsernameRecoveryRequest,
} from "@vornhal/model/auth";
import { apiClient } from "@/core/service/apiClient";
import { callService, type ServiceResult } from "@/core/service/serviceReply";

export const GENERIC_FAILURE = "Something went wrong. Please try again.";

export function requestRecoveryCode(companyUsername: string, username: string): Promise<ServiceResult<unknown>> {
  return callService(apiClient.post("/api/auth/forgot-password/request", { companyUsername, username } satisfies PasswordCodeRequest), GENERIC_FAILURE);
}

export function verifyRecoveryCode(companyUsername: string, username: string, otp: string): Promise<ServiceResult<unknown>> {
  return callService(
    apiClient.post("/api/auth/forgot-password/verify-otp", {
      companyUsername,
      username,
      otp,
    } satisfies PasswordCodeVerifyRequest),
    "Incorrect code.",
  );
}

export function resetPassword(
  companyUsername: string,
  username: string,
  otp: string,
  newPassword: string,
): Promise<ServiceResult<unknown>> {
  return callService(
    apiClient.post("/api/auth/forgot-password/reset", {
      otp,
      newpassword: newPassword,
      companyusername: companyUsername,
      username,
    } satisfies PasswordResetRequest),
    "Couldn't reset the password.",
  );
}

export function requestUsernameReminder(email: string): Promise<ServiceResult<unknown>> {
  return callService(apiClient.post("/api/auth/forgot-username/request", { email } satisfies UsernameRecoveryRequest), GENERIC_FAILURE);
}
