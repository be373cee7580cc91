import type { PubSubBus } from "./pubSubBus";
import { enquiryFollowupSentChannel, notifPushChannel, poFollowupSentChannel, userEventChannel } from "./serviceChannels";

function memoryBus(isOpen = true) {
  const listeners = new Map<string, Set<(text: string) => void>>();
  const published: Array<[string, string]> = [];
  const bus: PubSubBus & { published: typeof published; deliver(key: string, text: string): void } = {
    isOpen,
    published,
    publish(key, text) {
      published.push([key, text]);
      listeners.get(key)?.forEach((listener) => listener(text));
    },
    subscribe(key, listener) {
      const set = listeners.get(key) ?? new Set();
      set.add(listener);
      listeners.set(key, set);
      return () => set.delete(listener);
    },
    deliver(key, text) {
      listeners.get(key)?.forEach((listener) => listener(text));
    },
  };
  return bus;
}

describe("service channels", () => {
  afterEach(() => vi.restoreAllMocks());

  it("publishes keyed messages under the firm's key, never the bare name", () => {
    const bus = memoryBus();
    const handler = vi.fn();
    poFollowupSentChannel.subscribe(bus, { firmId: "F" }, handler);
    poFollowupSentChannel.publish(bus, { firmId: "F" }, { jobId: "j", purchaseOrderId: "p", sentAt: 5, extra: 1 });
    expect(bus.published).toEqual([["po-followup-sent:F", '{"jobId":"j","purchaseOrderId":"p","sentAt":5,"extra":1}']]);
    expect(handler).toHaveBeenCalledWith({ jobId: "j", purchaseOrderId: "p", sentAt: 5, extra: 1 });
    expect(notifPushChannel.key({ firmId: "F", userId: "U", deviceClass: "pc" })).toBe("notif:push:F:U:pc");
  });

  it("does nothing while the bus is closed and refuses invalid messages on publish", () => {
    const closed = memoryBus(false);
    userEventChannel.publish(closed, { event: "join", data: { firmId: "F", userId: "U" } });
    expect(closed.published).toEqual([]);
    // @ts-expect-error -- "enter" is not an event of the channel
    expect(() => userEventChannel.publish(memoryBus(), { event: "enter", data: { firmId: "F", userId: "U" } })).toThrow();
  });

  it.each([
    ["broken JSON", '{"event":"join","data":{"firmId":"F","userId":"U","authToken":"auth-secret","sessionToken":tok-secret}}'],
    ["a wrong event", '{"event":"enter","data":{"firmId":"F","userId":"U","sessionToken":"tok-secret","authToken":"auth-secret"}}'],
    ["a wrong field type", '{"event":"join","data":{"firmId":"F","userId":7,"sessionToken":"tok-secret","authToken":"auth-secret"}}'],
  ])("logs a refused user-event with %s without its tokens", (_name, text) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const bus = memoryBus();
    userEventChannel.subscribe(bus, vi.fn());
    bus.deliver("user-event", text);
    expect(warn).toHaveBeenCalledTimes(1);
    const logged = warn.mock.calls
      .flat()
      .map((part) => (part instanceof Error ? `${part.message} ${part.stack}` : String(part)))
      .join(" ");
    expect(logged).not.toMatch(/secret/);
  });

  it("drops text that is not JSON or does not fit, warning with the channel's name", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const bus = memoryBus();
    const handler = vi.fn();
    const unsubscribe = enquiryFollowupSentChannel.subscribe(bus, { firmId: "F" }, handler);
    bus.deliver("enquiry-followup-sent:F", "not json");
    bus.deliver("enquiry-followup-sent:F", '{"jobId":"j"}');
    expect(handler).not.toHaveBeenCalled();
    expect(warn).toHaveBeenCalledTimes(2);
    expect(warn.mock.calls[0]?.[0]).toBe("[pubsub:enquiry-followup-sent] invalid message on enquiry-followup-sent:F:");

    expect(warn.mock.calls[1]).toEqual(["[pubsub:enquiry-followup-sent] invalid message on enquiry-followup-sent:F:", "fields enquiryId, sentAt"]);

    const plain = vi.fn();
    userEventChannel.subscribe(bus, plain);
    bus.deliver("user-event", "{");
    expect(warn.mock.calls[2]).toEqual(["[pubsub:user-event] invalid message:", "not JSON"]);

    unsubscribe();
    bus.deliver("enquiry-followup-sent:F", '{"jobId":"j","enquiryId":"e","sentAt":1}');
    expect(handler).not.toHaveBeenCalled();
  });
});
