import type { CurrentUser } from "@/core/session/currentUserStore";

export type OnboardingStep = "details" | "password";

export type FirmDetailsForm = {
  name: string;
  email: string;
  house: string;
  street: string;
  city: string;
  state: string;
  pincode: string;
};

export type PersonalDetailsForm = {
  username: string;
  email: string;
  /** House or flat, locality, city, state. */
  addressLines: [string, string, string, string];
  aadharNumber: string;
  aadharDocument: File | null;
  panNumber: string;
  panDocument: File | null;
};

export type PasswordForm = { currentPassword: string; newPassword: string; confirmPassword: string };

export const EMPTY_FIRM_DETAILS: FirmDetailsForm = { name: "", email: "", house: "", street: "", city: "", state: "", pincode: "" };

export function initialPersonalDetails(user: CurrentUser | undefined): PersonalDetailsForm {
  return {
    username: user?.username ?? "",
    email: typeof user?.email === "string" ? user.email : "",
    addressLines: ["", "", "", ""],
    aadharNumber: "",
    aadharDocument: null,
    panNumber: "",
    panDocument: null,
  };
}

/** The firm's first user always starts with the firm's details; others skip what they already gave. */
export function firstOnboardingStep(user: CurrentUser | undefined): OnboardingStep {
  if (!user || user.username === "admin") return "details";
  const hasEmail = typeof user.email === "string" && user.email.trim() !== "";
  const hasAddress = Array.isArray(user.address) && user.address.some((line) => typeof line === "string" && line.trim() !== "");
  return hasEmail && hasAddress ? "password" : "details";
}

/** Aadhaar: digits only, at most 12. */
export const aadharInput = (text: string) => text.replace(/\D/g, "").slice(0, 12);
/** Pincode: digits only, at most 6. */
export const pincodeInput = (text: string) => text.replace(/\D/g, "").slice(0, 6);
/** PAN: upper-cased as typed, at most 10 characters. */
export const panInput = (text: string) => text.toUpperCase().slice(0, 10);
