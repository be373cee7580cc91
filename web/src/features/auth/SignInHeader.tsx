import { openServiceWebsite } from "./openServiceWebsite";

/** Logo and brand of the sign-in and recovery cards; the brand opens the public site. */
export function SignInHeader({ subtitle }: { subtitle: string }) {
  return (
    <div className="login-header">
      <button type="button" className="flex flex-col items-center gap-2" title="Go to the Vornhal website" onClick={() => void openServiceWebsite()}>
        <img className="login-logo" src="/logo.png" alt="" />
        <span className="login-brand">Vornhal</span>
      </button>
      <p className="login-sub">{subtitle}</p>
    </div>
  );
}
