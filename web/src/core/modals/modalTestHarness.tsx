import { render } from "@testing-library/react";
import type { ReactNode } from "react";
import { BrowserRouter, useLocation } from "react-router-dom";
import { GlobalModalProvider } from "./GlobalModalProvider";
import { DiscardChangesDialog, StackedModal } from "./modalFrame";

// The application loads the modal frame once its first screen is up; the tests of a file that
// uses this harness have it at hand from the start.
beforeAll(() => Promise.all([StackedModal.load(), DiscardChangesDialog.load()]));

export function LocationProbe() {
  const location = useLocation();
  return <output data-testid="location">{location.pathname}</output>;
}

/** Renders the provider under a real browser router at `path`. */
export function renderWithModalStack(path: string, children?: ReactNode) {
  window.history.replaceState(null, "", path);
  return render(
    <BrowserRouter>
      <GlobalModalProvider>
        <LocationProbe />
        {children}
      </GlobalModalProvider>
    </BrowserRouter>,
  );
}
