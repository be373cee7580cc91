import { act, screen, waitFor } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { closeAllModals, showModalImperative } from "../modals/imperativeModals";
import { renderWithModalStack } from "../modals/modalTestHarness";
import { navigateInApp } from "./navigateInApp";

afterEach(() => act(() => closeAllModals()));

describe("navigateInApp", () => {
  it("shows the linked page when a modal is open, closing the modal", async () => {
    renderWithModalStack(
      "/dashboard",
      <Routes>
        <Route path="/dashboard" element={<p>dashboard page</p>} />
        <Route path="/settings" element={<p>settings page</p>} />
      </Routes>,
    );
    let modal: Promise<unknown> | undefined;
    act(() => {
      modal = showModalImperative(() => <p>calculator</p>);
    });
    expect(await screen.findByText("calculator")).toBeInTheDocument();

    act(() => navigateInApp("/settings?tab=Billing"));
    expect(await screen.findByText("settings page")).toBeInTheDocument();
    expect(screen.queryByText("dashboard page")).toBeNull();
    expect(window.location.pathname + window.location.search).toBe("/settings?tab=Billing");
    await expect(modal).resolves.toBeUndefined();
    await waitFor(() => expect(screen.queryByText("calculator")).toBeNull());
  });
});
