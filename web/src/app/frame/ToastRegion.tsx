import { Toast } from "@heroui/react";

/** Where the toasts of every client are drawn, at the top of the window. */
export default function ToastRegion() {
  return <Toast.Provider placement="top" className="z-50" />;
}
