import { useCallback } from "react";
import { useSearchParams } from "react-router-dom";
import { PasswordRecovery } from "./PasswordRecovery";
import { SignInForm } from "./SignInForm";
import { signInPageOf, type SignInPage } from "./signInPages";
import { UsernameRecovery } from "./UsernameRecovery";

/** Sign-in, password recovery or username recovery, chosen by the query parameter `page`. */
export function SignInScreen() {
  const [searchParams, setSearchParams] = useSearchParams();
  const page = signInPageOf(searchParams.get("page"));
  const goTo = useCallback((next: SignInPage) => setSearchParams(next === "sign-in" ? {} : { page: next }, { replace: true }), [setSearchParams]);
  if (page === "forgot-username") return <UsernameRecovery goTo={goTo} />;
  if (page === "sign-in") return <SignInForm goTo={goTo} />;
  return <PasswordRecovery page={page} goTo={goTo} />;
}
