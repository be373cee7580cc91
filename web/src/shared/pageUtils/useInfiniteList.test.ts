// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ServiceResult } from "@/core/service";
import { loadedCountLabel, pagesByOffset, useInfiniteList } from "./useInfiniteList";

const people = Array.from({ length: 11 }, (_, i) => ({ _id: String(i) }));

type Person = { _id: string };

function setup(overrides: { loadPage?: (start: number, end: number) => Promise<ServiceResult<Person[]>> } = {}) {
  const loadPage = vi.fn(async (start: number, end: number): Promise<ServiceResult<Person[]>> => {
    const data = people.slice(start, end);
    return { ok: true, data, message: "", body: { data } };
  });
  const searchRecords = vi.fn(async (query: string) => people.filter((person) => person._id === query));
  const onLoadFailed = vi.fn();
  const hook = renderHook(
    (props: { query: string; listKey?: string }) =>
      useInfiniteList({
        ...pagesByOffset(10, overrides.loadPage ?? loadPage),
        search: { query: props.query, find: searchRecords },
        listKey: props.listKey,
        loaderTitle: "Loading data...",
        onFailure: onLoadFailed,
      }),
    { initialProps: { query: "" } as { query: string; listKey?: string } },
  );
  return { ...hook, loadPage, searchRecords, onLoadFailed };
}

describe("useInfiniteList", () => {
  it("shows ten of eleven, then the eleventh, then asks no more", async () => {
    const { result, loadPage } = setup();
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    expect(loadPage).toHaveBeenLastCalledWith(0, 10);
    expect(result.current.hasMore).toBe(true);
    expect(loadedCountLabel(result.current.loadedCount, result.current.hasMore)).toBe("10+");
    act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.rows).toHaveLength(11));
    expect(loadPage).toHaveBeenLastCalledWith(10, 20);
    expect(result.current.hasMore).toBe(false);
    expect(loadedCountLabel(result.current.loadedCount, result.current.hasMore)).toBe("11");
    act(() => result.current.loadMore());
    expect(loadPage).toHaveBeenCalledTimes(2);
  });

  it("shows the search's matches instead of the pages, and the pages again for a blank text", async () => {
    const { result, rerender, searchRecords } = setup();
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    rerender({ query: " 7 " });
    await waitFor(() => expect(result.current.rows).toEqual([{ _id: "7" }]));
    expect(searchRecords).toHaveBeenCalledWith("7");
    rerender({ query: "" });
    expect(result.current.rows).toHaveLength(10);
  });

  it("stops paging after a failed load and reports it once", async () => {
    const loadPage = vi.fn(async (): Promise<ServiceResult<Person[]>> => ({
      ok: false,
      message: "down",
      code: undefined,
      status: 500,
      data: undefined,
    }));
    const { result, onLoadFailed } = setup({ loadPage });
    await waitFor(() => expect(onLoadFailed).toHaveBeenCalledTimes(1));
    expect(result.current.hasMore).toBe(false);
    act(() => result.current.loadMore());
    expect(loadPage).toHaveBeenCalledTimes(1);
  });

  it("asks for one page at a time, and a reload drops the answer of the load it replaced", async () => {
    const answers: Array<(rows: Person[]) => void> = [];
    const loadPage = vi.fn(
      () => new Promise<ServiceResult<Person[]>>((resolve) => answers.push((data) => resolve({ ok: true, data, message: "", body: { data } }))),
    );
    const { result } = setup({ loadPage });
    await waitFor(() => expect(loadPage).toHaveBeenCalledTimes(1));
    act(() => result.current.loadMore());
    expect(loadPage).toHaveBeenCalledTimes(1);

    act(() => result.current.reload());
    expect(loadPage).toHaveBeenCalledTimes(2);
    await act(async () => answers[1]!(people.slice(0, 3)));
    await act(async () => answers[0]!(people.slice(0, 10)));
    expect(result.current.rows).toEqual(people.slice(0, 3));
    expect(result.current.hasMore).toBe(false);
  });

  it("empties and starts again from the first page for another list key", async () => {
    const { result, rerender, loadPage } = setup();
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.rows).toHaveLength(11));
    rerender({ query: "", listKey: "other owner" });
    expect(result.current.rows).toEqual([]);
    expect(result.current.loadedOnce).toBe(false);
    await waitFor(() => expect(result.current.rows).toHaveLength(10));
    expect(loadPage).toHaveBeenLastCalledWith(0, 10);
  });

  it("pages by number as the reader says, lists a row once, takes one out, and keeps the last reply's counters", async () => {
    const pages: Record<number, Person[]> = { 1: [{ _id: "a" }, { _id: "b" }], 2: [{ _id: "b" }, { _id: "c" }] };
    const fetchPage = vi.fn(async (page: number) => ({ ok: true as const, data: pages[page] ?? [], extras: { pages: 2 } }));
    const { result } = renderHook(() =>
      useInfiniteList({
        first: 1,
        fetchPage,
        readPage: (rows: Person[], extras: { pages: number } | undefined, page: number) => ({
          rows,
          next: page + 1,
          hasMore: page < (extras?.pages ?? 0),
        }),
      }),
    );
    await waitFor(() => expect(result.current.rows).toHaveLength(2));
    act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.rows).toEqual([{ _id: "a" }, { _id: "b" }, { _id: "c" }]));
    expect(fetchPage.mock.calls.map(([page]) => page)).toEqual([1, 2]);
    expect(result.current.hasMore).toBe(false);
    expect(result.current.lastReply?.extras).toEqual({ pages: 2 });
    act(() => result.current.removeRow("b"));
    expect(result.current.rows).toEqual([{ _id: "a" }, { _id: "c" }]);
  });

  it("asks a delayed search once, after the last change of its text", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      const find = vi.fn(async (text: string) => [{ _id: text }]);
      const { result, rerender } = renderHook(
        (props: { query: string }) =>
          useInfiniteList({
            ...pagesByOffset(10, async () => ({ ok: true as const, data: [] as Person[] })),
            search: { query: props.query, find, delayMs: 350 },
          }),
        {
          initialProps: { query: "" },
        },
      );
      rerender({ query: "ta" });
      rerender({ query: "tat" });
      expect(result.current.searching).toBe(false);
      await act(() => vi.advanceTimersByTimeAsync(350));
      await waitFor(() => expect(result.current.rows).toEqual([{ _id: "tat" }]));
      expect(find.mock.calls).toEqual([["tat"]]);
      expect(result.current.isSearching).toBe(true);
    } finally {
      vi.useRealTimers();
    }
  });
});
