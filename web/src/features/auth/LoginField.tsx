import { useId, type InputHTMLAttributes } from "react";
import { mergeClassNames } from "@/core/theme/mergeClassNames";

type LoginFieldProps = InputHTMLAttributes<HTMLInputElement> & {
  label: string;
  error?: string;
  onEnter?: () => void;
};

/** A labelled field of the sign-in cards with its error under it. */
export function LoginField({ label, error, onEnter, className, onKeyDown, ...input }: LoginFieldProps) {
  const id = useId();
  const errorId = `${id}-error`;
  return (
    <div className="login-field">
      <label className="login-label" htmlFor={id}>
        {label}
      </label>
      <input
        id={id}
        className={mergeClassNames("login-input", error && "login-input--error", className)}
        aria-invalid={error ? true : undefined}
        aria-describedby={error ? errorId : undefined}
        onKeyDown={(event) => {
          onKeyDown?.(event);
          if (event.key === "Enter" && onEnter) {
            event.preventDefault();
            onEnter();
          }
        }}
        {...input}
      />
      {error ? (
        <p id={errorId} className="login-error-msg">
          {error}
        </p>
      ) : null}
    </div>
  );
}
