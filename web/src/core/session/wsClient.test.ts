import { FakeSocket } from "./fakeSocket.testing";
import { WsClient } from "./wsClient";

function attachedClient() {
  const client = new WsClient();
  const socket = new FakeSocket("ws://service/ws");
  socket.open();
  client.attach(socket as unknown as WebSocket);
  return { client, socket };
}

describe("wsClient requests", () => {
  afterEach(() => vi.useRealTimers());

  it("rejects at once without an open socket", async () => {
    const client = new WsClient();
    await expect(client.fetch("x/y", {})).rejects.toThrow("WebSocket is not connected");
    const socket = new FakeSocket("ws://service/ws");
    client.attach(socket as unknown as WebSocket); // attached, still connecting
    await expect(client.fetch("x/y", {})).rejects.toThrow("WebSocket is not connected");
  });

  it("settles with the reply's payload", async () => {
    const { client, socket } = attachedClient();
    const reply = client.fetch("records/count", { kind: "customer" });
    const frame = socket.sent[0] as { type: string; route: string; uuid: string; payload: unknown };
    expect(frame).toMatchObject({ type: "req-res", route: "records/count", payload: { kind: "customer" } });
    client.handleMessage({ type: "req-res", uuid: frame.uuid, payload: { count: 3 } });
    await expect(reply).resolves.toEqual({ count: 3 });
  });

  it("times out with the route in the message and ignores a late reply", async () => {
    vi.useFakeTimers();
    const { client, socket } = attachedClient();
    const reply = client.fetch("slow/route", {}, 500);
    const uuid = (socket.sent[0] as { uuid: string }).uuid;
    const settled = expect(reply).rejects.toThrow("Request timed out: slow/route");
    vi.advanceTimersByTime(500);
    await settled;
    expect(() => client.handleMessage({ type: "req-res", uuid, payload: "late" })).not.toThrow();
    expect(client.pending.size).toBe(0);
  });

  it("rejects every pending request on detach", async () => {
    const { client } = attachedClient();
    const first = client.fetch("a", {});
    const second = client.fetch("b", {});
    client.detach();
    await expect(first).rejects.toThrow("WebSocket disconnected");
    await expect(second).rejects.toThrow("WebSocket disconnected");
  });
});

describe("wsClient subscriptions", () => {
  it("announces subscriptions made before any socket when one is attached, and again after a reconnect", () => {
    const client = new WsClient();
    const handler = vi.fn();
    client.sub("notification", handler);
    const first = new FakeSocket("ws://service/ws");
    client.attach(first as unknown as WebSocket);
    first.open();
    expect(first.sent).toEqual([{ type: "pub-sub", event: "__subscribe", payload: { event: "notification" } }]);

    client.detach();
    const second = new FakeSocket("ws://service/ws");
    second.open();
    client.attach(second as unknown as WebSocket);
    expect(second.sent).toEqual([{ type: "pub-sub", event: "__subscribe", payload: { event: "notification" } }]);
    client.handleMessage({ type: "pub-sub", event: "notification", payload: { id: 1 } });
    expect(handler).toHaveBeenCalledWith({ id: 1 });
  });

  it("unsubscribes from the service only when the last handler leaves", () => {
    const { client, socket } = attachedClient();
    const offFirst = client.sub("po-followup:f1", vi.fn());
    const offSecond = client.sub("po-followup:f1", vi.fn());
    offFirst();
    offFirst();
    expect(socket.sent.filter((frame) => (frame as { event: string }).event === "__unsubscribe")).toHaveLength(0);
    offSecond();
    expect(socket.sent.at(-1)).toEqual({ type: "pub-sub", event: "__unsubscribe", payload: { event: "po-followup:f1" } });
    expect(client.subscriptions.has("po-followup:f1")).toBe(false);
  });

  it("keeps calling the other handlers when one throws", () => {
    const { client } = attachedClient();
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const after = vi.fn();
    client.sub("e", () => {
      throw new Error("boom");
    });
    client.sub("e", after);
    client.handleMessage({ type: "pub-sub", event: "e", payload: 1 });
    expect(after).toHaveBeenCalledWith(1);
    errors.mockRestore();
  });
});
