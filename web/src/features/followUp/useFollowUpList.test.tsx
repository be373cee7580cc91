import { act, renderHook, waitFor } from "@testing-library/react";
import { z } from "zod";
import { defineRequest } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { useFollowUpList } from "./useFollowUpList";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const listRequest = defineRequest("/api/v1/test/follow-up-list", { body: z.unknown(), reply: z.unknown() });
const LIST = listRequest.path;
const source = { request: listRequest, failureMessage: "Failed to load follow-up list." };
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const rows = (from: number, count: number) => Array.from({ length: count }, (_, index) => ({ _id: `R-${from + index}` }));

describe("follow-up list paging", () => {
  it("loads more from the reply's next skip, or from skip plus the rows received, and stops when nothing more is said to come", async () => {
    const requests = serveByPath({
      [LIST]: (body) =>
        body.skip === 0 ? ok({ items: rows(0, 10), nextSkip: 12, hasMore: true }) : ok({ items: rows(body.skip, 3), hasMore: body.skip === 12 }),
    });
    const { result } = renderHook(() => useFollowUpList<{ _id: string }>(source, { supplierId: "S-1" }));
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.rows).toHaveLength(13));
    act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.rows).toHaveLength(16));
    act(() => result.current.loadMore());
    await act(async () => undefined);
    expect(requests.map((request) => request.body.skip)).toEqual([0, 12, 15]);
    expect(requests[0]!.body).toEqual({ filters: { supplierId: "S-1" }, skip: 0, limit: 10 });
  });

  it("starts no load-more while the first page or another load-more is still loading", async () => {
    const held: Array<() => void> = [];
    const requests = serveByPath({ [LIST]: (body) => ok({ items: rows(body.skip, 10), nextSkip: body.skip + 10, hasMore: true }) });
    const { result } = renderHook(() => useFollowUpList<{ _id: string }>(source, {}));
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    const { apiClient } = await import("@/core/service");
    const serve = apiClient.defaults.adapter as (config: unknown) => Promise<unknown>;
    apiClient.defaults.adapter = (config) => new Promise((resolve) => held.push(() => resolve(serve(config)))) as never;
    act(() => result.current.reload());
    await waitFor(() => expect(held).toHaveLength(1));
    act(() => result.current.loadMore());
    await act(async () => undefined);
    expect(held).toHaveLength(1);
    await act(async () => held[0]!());
    await waitFor(() => expect(result.current.isFetching).toBe(false));
    act(() => result.current.loadMore());
    await waitFor(() => expect(held).toHaveLength(2));
    act(() => result.current.loadMore());
    await act(async () => undefined);
    expect(held).toHaveLength(2);
    await act(async () => held[1]!());
    await waitFor(() => expect(result.current.rows).toHaveLength(20));
    expect(requests.map((request) => request.body.skip)).toEqual([0, 0, 10]);
  });
});
