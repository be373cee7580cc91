import { FakeSocket } from "./fakeSocket.testing";
import { SessionConnection, sessionSocketUrl } from "./sessionConnection";
import type { CloseReaction } from "./closeCodePolicy";
import { WsClient } from "./wsClient";

const initMessage = {
  type: "initMessage",
  payload: { isAdmin: false, userData: { _id: "u1", username: "sales" }, currentSession: "tok" },
};

function startConnection() {
  FakeSocket.created = [];
  const client = new WsClient();
  const closes: Array<[CloseReaction, boolean]> = [];
  const events = {
    onOperatorSession: vi.fn(),
    onInitMessage: vi.fn(),
    onVersionMismatch: vi.fn(),
    onUnreadableInitMessage: vi.fn(),
    onClose: vi.fn((reaction: CloseReaction, initialised: boolean) => closes.push([reaction, initialised])),
  };
  const connection = new SessionConnection("ws://service/ws?v=1.1.77", events, client, (url) => new FakeSocket(url) as unknown as WebSocket);
  connection.start();
  const latest = () => FakeSocket.created.at(-1)!;
  return { connection, client, events, closes, latest };
}

/** Milliseconds until the next socket is created, or null when none comes within a minute. */
function waitUntilReconnect(): number | null {
  const before = FakeSocket.created.length;
  for (let waited = 0; waited <= 60_000; waited += 250) {
    if (FakeSocket.created.length > before) return waited;
    vi.advanceTimersByTime(250);
  }
  return null;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("close codes", () => {
  it.each([
    [1000, "Replaced by new connection", "replaced", false],
    [1000, "Going away", "reconnect", true],
    [4001, "", "elsewhere", false],
    [4002, "", "signed-out", false],
    [4003, "", "end", false],
    [4004, "", "end", false],
    [1006, "", "reconnect", true],
    [1011, "", "reconnect", true],
  ] as const)("%i %j is read as %s (reconnects: %s)", (code, reason, reaction, reconnects) => {
    const { closes, latest } = startConnection();
    latest().open();
    latest().serverClose(code, reason);
    expect(closes).toEqual([[reaction, false]]);
    expect(waitUntilReconnect() !== null).toBe(reconnects);
  });

  it("waits 1, 2 and 4 s for three drops in a row, and 1 s again after an initMessage", () => {
    const { latest } = startConnection();
    const waits: Array<number | null> = [];
    for (let drop = 0; drop < 3; drop += 1) {
      latest().serverClose(1006);
      waits.push(waitUntilReconnect());
    }
    latest().open();
    latest().receive(initMessage);
    latest().serverClose(1006);
    waits.push(waitUntilReconnect());
    expect(waits).toEqual([1_000, 2_000, 4_000, 1_000]);
  });

  it("never waits longer than 30 s", () => {
    const { latest } = startConnection();
    const waits: Array<number | null> = [];
    for (let drop = 0; drop < 8; drop += 1) {
      latest().serverClose(1006);
      waits.push(waitUntilReconnect());
    }
    expect(waits).toEqual([1_000, 2_000, 4_000, 8_000, 16_000, 30_000, 30_000, 30_000]);
  });

  it("keeps one reconnect timer at a time, and none after a stop", () => {
    const { connection, latest } = startConnection();
    latest().serverClose(1006);
    connection.stop();
    expect(waitUntilReconnect()).toBeNull();
  });

  it("attaches the socket on initMessage and hands other frames to the client", () => {
    const { client, events, latest, connection } = startConnection();
    latest().open();
    const pushed = vi.fn();
    client.sub("po-followup:f1", pushed);
    latest().receive("not json");
    latest().receive(initMessage);
    latest().receive({ type: "pub-sub", event: "po-followup:f1", payload: { sent: 2 } });
    expect(client.ws).toBe(latest());
    expect(connection.isInitialised).toBe(true);
    expect(events.onInitMessage).toHaveBeenCalledWith(initMessage.payload);
    expect(pushed).toHaveBeenCalledWith({ sent: 2 });
  });

  it.each([
    ["a user without _id", { userData: { username: "sales" } }],
    ["a permission of the wrong type", { userData: { _id: "u1", username: "sales", permissions: { enquiry: { view: "yes" } } } }],
    ["a token that is not text", { currentSession: 42 }],
    ["storage without its numbers", { storage: { warn: true } }],
  ])("refuses an initMessage with %s: nothing attached, the token never logged, a reconnect follows", (_name, change) => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const { client, events, latest, connection } = startConnection();
      latest().open();
      const refused = latest();
      refused.receive({ ...initMessage, payload: { ...initMessage.payload, currentSession: "secret-tok", ...change } });
      expect(events.onInitMessage).not.toHaveBeenCalled();
      expect(events.onUnreadableInitMessage).toHaveBeenCalledTimes(1);
      expect(client.ws).toBeNull();
      expect(connection.isInitialised).toBe(false);
      expect(errors).toHaveBeenCalledTimes(1);
      expect(JSON.stringify(errors.mock.calls)).not.toContain("secret-tok");
      expect(refused.readyState).toBe(3);
      expect(waitUntilReconnect()).toBe(1_000);
      latest().open();
      latest().receive(initMessage);
      expect(events.onInitMessage).toHaveBeenCalledWith(initMessage.payload);
    } finally {
      errors.mockRestore();
    }
  });

  it("reads an absent isAdmin as a staff session and accepts null firm and storage", () => {
    const { events, latest } = startConnection();
    latest().open();
    const { isAdmin: _absent, ...payload } = { ...initMessage.payload, firm: null, storage: null };
    latest().receive({ type: "initMessage", payload });
    expect(events.onOperatorSession).not.toHaveBeenCalled();
    expect(events.onInitMessage).toHaveBeenCalledWith(expect.objectContaining({ isAdmin: false, currentSession: "tok" }));
  });

  it("reads null in the optional user and firm fields as absent", () => {
    const { events, latest } = startConnection();
    latest().open();
    const userData = { _id: "u1", username: "sales", name: null, role: null, email: null, address: null, isFirstLogin: null };
    const firm = { username: "demo", name: null, email: null, logo: null, address: null, aiFeaturesEnabled: null };
    latest().receive({ type: "initMessage", payload: { ...initMessage.payload, userData, firm } });
    expect(events.onInitMessage).toHaveBeenCalledTimes(1);
    const [payload] = events.onInitMessage.mock.calls[0]!;
    expect(payload.userData).toEqual({ _id: "u1", username: "sales" });
    expect(payload.firm).toEqual({ username: "demo", logo: null, address: null });
  });

  it("does not attach a platform operator's session", () => {
    const { client, events, latest } = startConnection();
    latest().open();
    latest().receive({ ...initMessage, payload: { ...initMessage.payload, isAdmin: true } });
    expect(events.onOperatorSession).toHaveBeenCalled();
    expect(events.onInitMessage).not.toHaveBeenCalled();
    expect(client.ws).toBeNull();
  });
});

it("adds the client version to the socket address", () => {
  expect(sessionSocketUrl("ws://h/ws", "1.1.77")).toBe("ws://h/ws?v=1.1.77");
  expect(sessionSocketUrl("ws://h/ws?x=1", "1.1.77")).toBe("ws://h/ws?x=1&v=1.1.77");
});
