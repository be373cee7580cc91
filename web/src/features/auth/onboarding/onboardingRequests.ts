import type { ProfileSetupRequest } from "@vornhal/model/auth";
import {
  aadharUploadRequest,
  firmSetupRequest,
  panUploadRequest,
  profileSetupRequest,
  temporaryPasswordChangeRequest,
} from "@vornhal/model/requests";
import { sendRequest, sendRequestForm } from "@/core/service/sendRequest";
import { NETWORK_ERROR_TEXT } from "@/core/service/serviceReply";
import type { FirmDetailsForm, PasswordForm, PersonalDetailsForm } from "./onboardingForms";

export type StepOutcome = { ok: true } | { ok: false; message: string };

/** A step's outcome: a failure shows the service's message, else the step's own text. */
async function outcomeOf(sent: Promise<{ ok: true } | { ok: false; message: string }>): Promise<StepOutcome> {
  const result = await sent;
  return result.ok ? { ok: true } : { ok: false, message: result.message };
}

/** A refusal without a message shows the step's text; a failed request the network text. */
const stepTexts = (refusedFallback: string) => ({ fallback: refusedFallback, transportFallback: NETWORK_ERROR_TEXT });

export function saveFirmDetails(form: FirmDetailsForm): Promise<StepOutcome> {
  return outcomeOf(
    sendRequest(
      firmSetupRequest,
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
      },
      stepTexts("Failed to save details"),
    ),
  );
}

function uploadDocument(request: typeof aadharUploadRequest, file: File, fallback: string): Promise<StepOutcome> {
  return outcomeOf(sendRequestForm(request, {}, { files: [file], fileField: "file", fallback }));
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
  const aadhar = await uploadDocument(aadharUploadRequest, form.aadharDocument!, "Aadhar upload failed");
  if (!aadhar.ok) return aadhar;
  const pan = await uploadDocument(panUploadRequest, form.panDocument!, "PAN upload failed");
  if (!pan.ok) return pan;
  return outcomeOf(sendRequest(profileSetupRequest, profileSetupBody(form, currentUsername), stepTexts("Failed to save details")));
}

export function changeTemporaryPassword(form: PasswordForm): Promise<StepOutcome> {
  return outcomeOf(sendRequest(temporaryPasswordChangeRequest, { ...form }, stepTexts("Failed to change password")));
}
