// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { postAnalytics, type AnalyticsQuery } from "./analyticsRequests";
import { useProductAnalytics } from "./useProductAnalytics";

const CUSTOMER = "65a1c0de00000000000000c1";
const HEAD = "65a1c0de00000000000000a1";
const CODE = "65a1c0de00000000000000b1";

vi.mock("./analyticsRequests", async (original) => ({ ...(await original<typeof import("./analyticsRequests")>()), postAnalytics: vi.fn() }));

describe("useProductAnalytics", () => {
  it("never lets a slow older reply replace a newer one, and ignores its failure", async () => {
    const replies: Array<{ resolve: (value: unknown) => void; reject: (error: unknown) => void }> = [];
    vi.mocked(postAnalytics).mockImplementation(
      () => new Promise<never>((resolve, reject) => replies.push({ resolve: resolve as (value: unknown) => void, reject })),
    );
    const first: AnalyticsQuery = { customerId: CUSTOMER, contactPersonId: null, productHeadId: HEAD, productCodeId: CODE };
    const { productCodeId: _cleared, ...second } = first;
    const { result, rerender } = renderHook(({ query }: { query: AnalyticsQuery }) => useProductAnalytics("won-customer", query), {
      initialProps: { query: first },
    });
    rerender({ query: second });
    await waitFor(() => expect(replies).toHaveLength(2));
    await act(async () => replies[1]!.resolve("head-wide"));
    expect(result.current.data).toBe("head-wide");
    await act(async () => replies[0]!.resolve("stale"));
    await act(async () => replies[0]!.reject(new Error("late failure")));
    expect(result.current).toMatchObject({ data: "head-wide", error: undefined });
  });
});
