import { sessionTokenStore } from "../service/sessionTokenStore";
import { waitForSessionToken } from "./waitForSessionToken";

describe("waitForSessionToken", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    sessionTokenStore.getState().clearToken();
  });
  afterEach(() => vi.useRealTimers());

  it("resolves at once with a held token", async () => {
    sessionTokenStore.getState().setToken("held");
    await expect(waitForSessionToken()).resolves.toBe("held");
  });

  it("resolves with the token as soon as the session sets it", async () => {
    const waiting = waitForSessionToken(8_000);
    vi.advanceTimersByTime(3_000);
    sessionTokenStore.getState().setToken("fresh");
    await expect(waiting).resolves.toBe("fresh");
  });

  it("resolves with nothing after the time-out and stops listening", async () => {
    const waiting = waitForSessionToken(8_000);
    vi.advanceTimersByTime(8_000);
    await expect(waiting).resolves.toBeUndefined();
    sessionTokenStore.getState().setToken("too late");
    await expect(waiting).resolves.toBeUndefined();
  });
});
