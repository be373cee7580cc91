import { render, screen, waitFor } from "@testing-library/react";
import { App } from "./App";

afterEach(() => window.history.replaceState(null, "", "/"));

describe("the root tree", () => {
  it("sends /quotation-fill on to the supplier portal without a history entry of its own", async () => {
    window.history.replaceState(null, "", "/quotation-fill?token=abc");
    const entries = window.history.length;
    render(<App />);
    expect(await screen.findByRole("heading", { name: "Supplier Portal" })).toBeInTheDocument();
    await waitFor(() => expect(window.location.pathname + window.location.search).toBe("/supplier/redirect?token=abc"));
    expect(window.history.length).toBe(entries);
  });
});
