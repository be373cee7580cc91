import { toast } from "@heroui/react";
import type { ReactNode } from "react";

export type ToastVariant = "success" | "danger" | "warning" | "accent" | "default";

export type ToastOptions = {
  variant?: ToastVariant;
  description?: ReactNode;
  /** Makes the toast's text clickable. */
  onClick?: () => void;
};

/** Shows a toast in the application's toast region. */
export function showToast(text: ReactNode, { variant = "default", description, onClick }: ToastOptions = {}): string {
  const title = onClick ? (
    <span role="link" tabIndex={0} className="cursor-pointer" onClick={onClick} onKeyDown={(event) => event.key === "Enter" && onClick()}>
      {text}
    </span>
  ) : (
    text
  );
  return toast(title, { variant, description });
}
