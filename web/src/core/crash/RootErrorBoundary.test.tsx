import { render, screen } from "@testing-library/react";
import { apiClient } from "../service/apiClient";
import { scriptedAdapter } from "../service/testAdapter";
import { resetCrashReportMemory } from "./reportClientCrash";
import { restartAddress } from "./restartClient";
import { RootErrorBoundary } from "./RootErrorBoundary";

function Throws({ error }: { error: unknown }): never {
  throw error;
}

beforeEach(() => {
  resetCrashReportMemory();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe("RootErrorBoundary", () => {
  it("replaces the client with the crash dialog and reports the crash once", async () => {
    const scripted = scriptedAdapter(() => ({ status: 200 }));
    apiClient.defaults.adapter = scripted.adapter;
    render(
      <RootErrorBoundary>
        <Throws error={new Error("Cannot read properties of undefined")} />
      </RootErrorBoundary>,
    );
    expect(await screen.findByText("The app has crashed")).toBeInTheDocument();
    expect(screen.getByTestId("crash-message")).toHaveTextContent("Cannot read properties of undefined");
    expect(screen.getByRole("button", { name: "Restart Now" })).toBeInTheDocument();
    expect(console.error).toHaveBeenCalledWith("[RootErrorBoundary] App crashed:", expect.any(Error), expect.any(String));
    expect(scripted.requests.map((request) => request.url)).toEqual(["/api/v1/client-crash/report"]);
  });

  it("shows no message line for an error without a message", async () => {
    apiClient.defaults.adapter = scriptedAdapter(() => ({ status: 200 })).adapter;
    render(
      <RootErrorBoundary>
        <Throws error={{}} />
      </RootErrorBoundary>,
    );
    expect(await screen.findByText("The app has crashed")).toBeInTheDocument();
    expect(screen.queryByTestId("crash-message")).toBeNull();
  });

  it.each([
    [{ pathname: "/supplier/orders", search: "", hash: "" }, "/supplier/orders"],
    [{ pathname: "/procurement/cart", search: "?page=2", hash: "#line-4" }, "/procurement/cart?page=2#line-4"],
  ])("a browser restart from %o loads the same address", (location, target) => {
    expect(restartAddress(location)).toBe(target);
  });
});
