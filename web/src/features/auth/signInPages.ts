export type RecoveryPage = "forgot-password" | "forgot-password-otp-enter" | "forgot-password-set";
export type SignInPage = "sign-in" | "forgot-username" | RecoveryPage;

const RECOVERY_PAGES: readonly RecoveryPage[] = ["forgot-password", "forgot-password-otp-enter", "forgot-password-set"];

/** Which screen the query parameter `page` asks for. */
export function signInPageOf(page: string | null): SignInPage {
  if (page?.startsWith("forgot-password")) {
    return (RECOVERY_PAGES as readonly string[]).includes(page) ? (page as RecoveryPage) : "forgot-password";
  }
  if (page?.startsWith("forgot-username")) return "forgot-username";
  return "sign-in";
}
