import { act, fireEvent, render, screen } from "@testing-library/react";
import { BrowserRouter } from "react-router-dom";
import { loaderStore } from "@/core/loader/loaderStore";
import { GlobalModalProvider } from "@/core/modals/GlobalModalProvider";
import { apiClient } from "@/core/service/apiClient";
import { getSessionToken, sessionTokenStore } from "@/core/service/sessionTokenStore";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { FakeSocket } from "@/core/session/fakeSocket.testing";
import { SessionGate } from "./SessionGate";
import { registerSessionHooks } from "@/core/session/sessionHooks";
import { currentUserStore } from "@/core/session/currentUserStore";
import { wsClient } from "@/core/session/wsClient";

const storage = { percent: 0.9, usedBytes: 900, quotaBytes: 1000, warn: true, blockRoutes: false };
const initMessage = (userData: Record<string, unknown>, withStorage = false) => ({
  type: "initMessage",
  payload: {
    isAdmin: false,
    userData: { _id: "u1", permissions: {}, ...userData },
    currentSession: "tok-1",
    ...(withStorage ? { storage } : {}),
  },
});

let requests: ReturnType<typeof scriptedAdapter>["requests"];

function renderGate() {
  render(
    <BrowserRouter>
      <GlobalModalProvider>
        <SessionGate>
          <p>the application</p>
        </SessionGate>
      </GlobalModalProvider>
    </BrowserRouter>,
  );
  return FakeSocket.created.at(-1)!;
}

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  FakeSocket.created = [];
  vi.stubGlobal("WebSocket", FakeSocket);
  const scripted = scriptedAdapter(() => ({ status: 200, data: { success: true, data: null } }));
  apiClient.defaults.adapter = scripted.adapter;
  requests = scripted.requests;
  sessionTokenStore.getState().clearToken();
  currentUserStore.getState().clearUser();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("session gate", () => {
  it("opens the socket with the client version and shows sign-in under the loader", () => {
    const socket = renderGate();
    expect(socket.url).toMatch(/\/ws\?v=1\.1\.77$/);
    expect(screen.getByText("Sign in to your account")).toBeInTheDocument();
    expect(loaderStore.getState().isVisible).toBe(true);
  });

  it("starts the session on initMessage and opens the storage warning half a second later, once", async () => {
    const socket = renderGate();
    act(() => {
      socket.open();
      socket.receive(initMessage({ username: "sales" }, true));
    });
    expect(await screen.findByText("the application")).toBeInTheDocument();
    expect(getSessionToken()).toBe("tok-1");
    expect(currentUserStore.getState().user).toMatchObject({ username: "sales" });
    expect(wsClient.ws).toBe(socket);
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(screen.queryByText("Storage Warning")).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(200));
    expect(await screen.findAllByText("Storage Warning")).toHaveLength(1);
    expect(screen.getByText(/Please contact your firm admin/)).toBeInTheDocument();
  });

  it("shows onboarding for a first login", async () => {
    const socket = renderGate();
    act(() => {
      socket.open();
      socket.receive(initMessage({ username: "newhire", isFirstLogin: true }));
    });
    expect(await screen.findByText("Your Details")).toBeInTheDocument();
    expect(screen.queryByText("the application")).toBeNull();
  });

  it("makes the session's requests only once a first login has finished onboarding", async () => {
    const sessionStarted = vi.fn();
    const unregister = registerSessionHooks({ onSessionStarted: sessionStarted });
    const socket = renderGate();
    const frame = initMessage({ username: "newhire", isFirstLogin: true, email: "n@demo.example", address: ["12B"] });
    act(() => {
      socket.open();
      socket.receive({ ...frame, payload: { ...frame.payload, firm: { username: "demo", logo: "logo.png" } } });
    });
    await screen.findByText("Create Your Password");
    await act(() => vi.advanceTimersByTimeAsync(100));
    expect(requests.map((config) => config.url)).toEqual([]);
    expect(sessionStarted).not.toHaveBeenCalled();

    fireEvent.change(screen.getByPlaceholderText("Enter your temporary password"), { target: { value: "temp-pass-1" } });
    fireEvent.change(screen.getByPlaceholderText("At least 8 characters"), { target: { value: "new-pass-123" } });
    fireEvent.change(screen.getByPlaceholderText("Re-enter your new password"), { target: { value: "new-pass-123" } });
    fireEvent.click(screen.getByRole("button", { name: "Set Password & Continue" }));
    expect(await screen.findByText("the application")).toBeInTheDocument();
    await vi.waitFor(() => expect(requests.map((config) => config.url)).toEqual(["/api/v1/users/change-password", "/api/v1/firms/logo-stream"]));
    expect(sessionStarted).toHaveBeenCalledTimes(1);
    unregister();
  });

  it("ends with the elsewhere card on 4001: no application, no token, signed out, no reconnect", async () => {
    const socket = renderGate();
    act(() => {
      socket.open();
      socket.receive(initMessage({ username: "sales" }));
    });
    await screen.findByText("the application");
    act(() => socket.serverClose(4001));
    expect(await screen.findByText("Logged in from another location")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Go To Login" })).toHaveAttribute("href", "/");
    expect(screen.queryByText("the application")).toBeNull();
    expect(getSessionToken()).toBeUndefined();
    await vi.waitFor(() => expect(requests.map((config) => config.url)).toContain("/api/v1/auth/logout"));
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(FakeSocket.created).toHaveLength(1);
  });

  it('shows the replaced card on 1000 "Replaced by new connection" and never reconnects', async () => {
    const socket = renderGate();
    act(() => {
      socket.open();
      socket.receive(initMessage({ username: "sales" }));
    });
    await screen.findByText("the application");
    act(() => socket.serverClose(1000, "Replaced by new connection"));
    expect(await screen.findByText("Active in another window")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Use this window" })).toBeInTheDocument();
    expect(getSessionToken()).toBeUndefined();
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(FakeSocket.created).toHaveLength(1);
  });

  it("keeps the sign-in screen and hides the loader when a session-less socket is closed with 4002", async () => {
    const socket = renderGate();
    act(() => socket.serverClose(4002));
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(screen.getByText("Sign in to your account")).toBeInTheDocument();
    expect(loaderStore.getState().isVisible).toBe(false);
    expect(FakeSocket.created).toHaveLength(1);
  });

  it("ends the loader with a message on an unreadable initMessage and starts the session on the next good one", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const socket = renderGate();
      act(() => {
        socket.open();
        socket.receive({ type: "initMessage", payload: { userData: { username: "sales" }, currentSession: "tok-1" } });
      });
      expect(await screen.findByText("Could not start your session")).toBeInTheDocument();
      await act(() => vi.advanceTimersByTimeAsync(300));
      expect(loaderStore.getState().isVisible).toBe(false);
      expect(screen.queryByText("Sign in to your account")).toBeNull();
      await act(() => vi.advanceTimersByTimeAsync(700));
      const next = FakeSocket.created.at(-1)!;
      expect(next).not.toBe(socket);
      act(() => {
        next.open();
        next.receive(initMessage({ username: "sales", email: null, address: null }));
      });
      expect(await screen.findByText("the application")).toBeInTheDocument();
      expect(screen.queryByText("Could not start your session")).toBeNull();
    } finally {
      errors.mockRestore();
    }
  });
});
