// @vitest-environment jsdom
import { loaderStore } from "@/core/loader/loaderStore";
import { whenFirstScreenIdle } from "./whenFirstScreenIdle";

describe("whenFirstScreenIdle", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame"] });
    loaderStore.getState().hideLoader();
  });
  afterEach(() => {
    vi.useRealTimers();
    delete (window as { requestIdleCallback?: unknown }).requestIdleCallback;
  });

  it("waits for a painted frame, the loader to go and an idle page", () => {
    const idle: Array<() => void> = [];
    Object.assign(window, { requestIdleCallback: (callback: () => void) => idle.push(callback) });
    const work = vi.fn();
    whenFirstScreenIdle(work);
    loaderStore.getState().showLoader("Setting Up Environment");
    vi.advanceTimersByTime(100);
    expect(idle).toHaveLength(0);

    loaderStore.getState().hideLoader();
    vi.advanceTimersByTime(100);
    expect(work).not.toHaveBeenCalled();
    idle.forEach((callback) => callback());
    expect(work).toHaveBeenCalledTimes(1);
  });

  it("falls back to a timer where the page has no idle callbacks, and can be cancelled", () => {
    const work = vi.fn();
    whenFirstScreenIdle(work);
    vi.advanceTimersByTime(5000);
    expect(work).toHaveBeenCalledTimes(1);

    const cancelled = vi.fn();
    const cancel = whenFirstScreenIdle(cancelled);
    vi.advanceTimersByTime(50);
    cancel();
    vi.advanceTimersByTime(5000);
    expect(cancelled).not.toHaveBeenCalled();
  });
});
