import type { FirmSetupRequest, PasswordChangeRequest, ProfileSetupRequest } from "@vornhal/model/auth";
import { apiClient } from "@/core/service/apiClient";
import { NETWORK_ERROR_TEXT, readServiceBody, readServiceError } from "@/core/service/serviceReply";
import type { FirmDetailsForm, PasswordForm, PersonalDetailsForm } from "./onboardingForms";

export type StepOutcome = { ok: true } | { ok: false; message: string };

/**
 * A refusal (`success` false) shows the service's message or the step's own text;
 * any other failure the reply's message or `failureFallback`.
 */
async function post(path: string, body: unknown, refusedFallback: string, failureFallback = NETWORK_ERROR_TEXT): Promise<StepOutcome> {
  try {
    const response = await apiClient.post(path, body);
    const reply = readServiceBody(response.data, refusedFallback);
    return reply.ok ? { ok: true } : { ok: false, message: reply.message };
  } catch (error) {
    return { ok: false, message: readServiceError(error, failureFallback).message };
  }
}

export function saveFirmDetails(form: FirmDetailsForm): Promise<StepOutcome> {
  return post(
    "/api/v1/firms/setup",
    {
      name: form.name.trim(),
      email: form.email.trim(),
      address: {
        house: form.house,
        street: form.street,
        city: form.city,
        state: form.state,
        country: "India",
        pincode: form.pincode,
      },
    } satisfies FirmSetupRequest,
    "Failed to save details",
  );
}

function uploadDocument(path: string, file: File, fallback: string): Promise<StepOutcome> {
  const form = new FormData();
  form.append("file", file, file.name);
  return post(path, form, fallback, fallback);
}

export function profileSetupBody(form: PersonalDetailsForm, currentUsername: string): ProfileSetupRequest {
  const username = form.username.trim().toLowerCase();
  return {
    email: form.email.trim(),
    address: form.addressLines.map((line) => line.trim()).filter((line) => line !== ""),
    aadharNumber: Number(form.aadharNumber.replace(/\D/g, "")),
    panNumber: form.panNumber.trim().toUpperCase(),
    ...(username && username !== currentUsername ? { username } : {}),
  };
}

/** Uploads both identity documents, then saves the profile; stops at the first failure. */
export async function savePersonalDetails(form: PersonalDetailsForm, currentUsername: string): Promise<StepOutcome> {
  const aadhar = await uploadDocument("/api/v1/users/aadhar-upload", form.aadharDocument!, "Aadhar upload failed");
  if (!aadhar.ok) return aadhar;
  const pan = await uploadDocument("/api/v1/users/pan-upload", form.panDocument!, "PAN upload failed");
  if (!pan.ok) return pan;
  return post("/api/v1/users/setup-profile", profileSetupBody(form, currentUsername), "Failed to save details");
}

export function changeTemporaryPassword(form: PasswordForm): Promise<StepOutcome> {
  return post("/api/v1/users/change-password", { ...form } satisfies PasswordChangeRequest, "Failed to change password");
}
