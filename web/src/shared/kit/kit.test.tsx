import { recordTooltipRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { InfoIcon } from "./InfoIcon";
import { loadRecordTooltip } from "./recordTooltipCache";
import { truncateText } from "./TruncatedTooltip";

describe("truncateText", () => {
  it.each([
    ["x".repeat(30), "x".repeat(30), false],
    ["x".repeat(31), `${"x".repeat(30)}…`, true],
    ["   ", "—", false],
    [undefined, "—", false],
    ["  padded  ", "padded", false],
  ])("%o", (text, shown, truncated) => {
    expect(truncateText(text, 30)).toEqual({ shown, truncated });
  });
});

describe("InfoIcon", () => {
  it.each([
    [{ id: "qno-padding" }, "How many digits the base counter is padded to with leading zeros.", "Got it"],
    [{ id: "no-such-topic", textValue: "Line one\nLine two", textTitle: "About" }, "About", "Got it"],
    [{ id: "no-such-topic" }, "The documentation for this feature is being written. It will be available here soon.", "Close"],
  ])("opens the right help for %o", async (props, text, button) => {
    renderWithModalStack("/", <InfoIcon {...props} />);
    fireEvent.click(screen.getByRole("button", { name: "More information" }));
    expect(await screen.findByText(text)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: button })).toBeInTheDocument();
  });
});

describe("hover-card data", () => {
  const original = apiClient.defaults.adapter;
  afterEach(() => {
    apiClient.defaults.adapter = original;
  });

  it("sends one request per record, and tries again after a failure", async () => {
    let fail = true;
    const { adapter, requests } = scriptedAdapter(() =>
      fail ? { status: 500, data: { success: false } } : { status: 200, data: { success: true, data: { name: "Deccan", gstNumber: "36AAE" } } },
    );
    apiClient.defaults.adapter = adapter;
    await expect(loadRecordTooltip("supplier", "s1")).rejects.toBeTruthy();
    await waitFor(() => expect(requests).toHaveLength(1));
    fail = false;
    const [a, b] = await Promise.all([loadRecordTooltip("supplier", "s1"), loadRecordTooltip("supplier", "s1")]);
    expect(a).toEqual({ name: "Deccan", gstNumber: "36AAE" });
    expect(b).toBe(a);
    expect(requests).toHaveLength(2);
    expect(requests[1]!.url).toBe(recordTooltipRequest("supplier").path);
  });
});
