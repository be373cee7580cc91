export { SignInScreen } from "./SignInScreen";
export { getClientIdentity, type ClientIdentity } from "./getClientIdentity";
export { openServiceWebsite } from "./openServiceWebsite";
export { OtpInput } from "./OtpInput";
export { OnboardingCard } from "./onboarding/OnboardingCard";
