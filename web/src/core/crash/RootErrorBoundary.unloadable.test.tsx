import { render, screen } from "@testing-library/react";
import { apiClient } from "../service/apiClient";
import { scriptedAdapter } from "../service/testAdapter";
import { resetCrashReportMemory } from "./reportClientCrash";
import { RootErrorBoundary } from "./RootErrorBoundary";

// The crash dialog's module cannot be fetched: a crash in the first moments on a lost network.
vi.mock("./CrashDialog", () => {
  throw new Error("Failed to fetch dynamically imported module");
});

function Throws(): never {
  throw new Error("render failed");
}

it("shows the plain crash screen when the crash dialog cannot load", async () => {
  resetCrashReportMemory();
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
  apiClient.defaults.adapter = scriptedAdapter(() => ({ status: 200 })).adapter;
  render(
    <RootErrorBoundary>
      <Throws />
    </RootErrorBoundary>,
  );
  expect(await screen.findByRole("alertdialog", { name: "The app has crashed" })).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Restart Now" })).toBeInTheDocument();
});
