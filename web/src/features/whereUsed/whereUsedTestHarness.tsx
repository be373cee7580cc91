import { Toast } from "@heroui/react";
import { AxiosError, AxiosHeaders } from "axios";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";

// jsdom has no ResizeObserver; the toast region measures its toasts with one.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
};

/** The modal stack with a toast region, as the application mounts them. */
export function renderWithModalsAndToasts() {
  return renderWithModalStack("/", <Toast.Provider />);
}

/** A request error as axios throws it for a refusal of the service. */
export function refusal(status: number, body: Record<string, unknown>) {
  const config = { headers: new AxiosHeaders() };
  return new AxiosError("refused", "ERR_BAD_REQUEST", config, null, {
    status,
    statusText: String(status),
    data: { success: false, ...body },
    headers: new AxiosHeaders(),
    config,
  });
}
