import { globalLoader } from "./globalLoader";
import { loaderStore } from "./loaderStore";

const visible = () => loaderStore.getState().isVisible;
const texts = () => [loaderStore.getState().title, loaderStore.getState().subtitle];

beforeEach(() => {
  vi.useFakeTimers();
  globalLoader.hide();
  vi.runAllTimers();
});
afterEach(() => vi.useRealTimers());

describe("globalLoader tokens", () => {
  it("keeps the first shown time when re-shown within 200 ms and ignores the stale token", () => {
    const first = globalLoader.show("A", "first");
    vi.advanceTimersByTime(100);
    const second = globalLoader.show("B", "second");
    expect(texts()).toEqual(["B", "second"]);

    globalLoader.hide(first);
    vi.advanceTimersByTime(50);
    expect(visible()).toBe(true);

    globalLoader.hide(second); // 150 ms after the first show: waits for the remaining 50
    vi.advanceTimersByTime(49);
    expect(visible()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(visible()).toBe(false);
    expect(texts()).toEqual(["", ""]);
  });

  it("never hides before 200 ms after it was shown", () => {
    const token = globalLoader.show("Saving", "");
    vi.advanceTimersByTime(50);
    globalLoader.hide(token);
    vi.advanceTimersByTime(149);
    expect(visible()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(visible()).toBe(false);
  });

  it("hides at once after 200 ms, and a hide without a token hides anyone's loader", () => {
    globalLoader.show("Loading", "Please wait...");
    vi.advanceTimersByTime(250);
    globalLoader.hide();
    expect(visible()).toBe(false);
  });

  it("cancels a delayed hide when shown again", () => {
    const token = globalLoader.show("One");
    globalLoader.hide(token);
    vi.advanceTimersByTime(100);
    globalLoader.show("Two");
    vi.advanceTimersByTime(1000);
    expect(visible()).toBe(true);
    expect(texts()).toEqual(["Two", ""]);
  });

  it("ignores a hide of a token once a newer loader was shown after the 200 ms window", () => {
    const old = globalLoader.show("Old");
    vi.advanceTimersByTime(300);
    globalLoader.show("New");
    globalLoader.hide(old);
    vi.advanceTimersByTime(1000);
    expect(visible()).toBe(true);
    expect(texts()[0]).toBe("New");
  });

  it("updates only the texts it is given", () => {
    globalLoader.show("Downloading", "0%");
    globalLoader.update(undefined, "40%");
    expect(texts()).toEqual(["Downloading", "40%"]);
  });
});
