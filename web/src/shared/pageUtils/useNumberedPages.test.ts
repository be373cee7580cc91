// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { showToast } from "@/shared/kit";
import type { PageResult } from "./pageResult";
import { useNumberedPages } from "./useNumberedPages";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

type Filter = { status: string };
type Answer = (result: PageResult<string[], { total: number }>) => void;

function setup(options: Parameters<typeof useNumberedPages<Filter, string[], { total: number }>>[2] = {}) {
  const answers: Array<{ filter: Filter; page: number; answer: Answer }> = [];
  const loadPage = vi.fn(
    (filter: Filter, page: number) => new Promise<PageResult<string[], { total: number }>>((answer) => answers.push({ filter, page, answer })),
  );
  const hook = renderHook((props: { filter: Filter }) => useNumberedPages(props.filter, loadPage, options), {
    initialProps: { filter: { status: "open" } },
  });
  const page = (rows: string[], total = 40) => ({ ok: true as const, data: rows, extras: { total } });
  return { ...hook, answers, loadPage, page };
}

describe("useNumberedPages", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("goes back to page 1 for a new filter and keeps only the latest reply with its extras", async () => {
    const { result, rerender, answers, page } = setup();
    await waitFor(() => expect(answers).toHaveLength(1));
    await act(async () => answers[0]!.answer(page(["a"])));
    act(() => result.current.changePage(3));
    await waitFor(() => expect(answers).toHaveLength(2));
    expect(answers[1]).toMatchObject({ filter: { status: "open" }, page: 3 });

    rerender({ filter: { status: "closed" } });
    await waitFor(() => expect(answers).toHaveLength(3));
    expect(answers[2]).toMatchObject({ filter: { status: "closed" }, page: 1 });
    expect(result.current.page).toBe(1);
    // The same filter in a new object asks nothing.
    rerender({ filter: { status: "closed" } });
    await act(async () => answers[2]!.answer(page(["closed"], 7)));
    await act(async () => answers[1]!.answer(page(["open page 3"])));
    expect(answers).toHaveLength(3);
    expect(result.current.data).toEqual(["closed"]);
    expect(result.current.extras).toEqual({ total: 7 });
    expect(result.current.isLoading).toBe(false);
  });

  it("toasts the failure text, read from the failure when asked, and keeps the shown page", async () => {
    const { result, answers, page } = setup({ failureText: (failure) => `failed: ${failure.message}` });
    await waitFor(() => expect(answers).toHaveLength(1));
    await act(async () => answers[0]!.answer(page(["a"])));
    act(() => result.current.reloadCurrent());
    await waitFor(() => expect(answers).toHaveLength(2));
    await act(async () => answers[1]!.answer({ ok: false, message: "down", code: undefined, status: 500, data: undefined }));
    expect(showToast).toHaveBeenCalledWith("failed: down", { variant: "danger" });
    expect(result.current.failed).toBe(true);
    expect(result.current.data).toEqual(["a"]);
  });

  it("asks the page pageToShow names instead of an answered one, and nothing while disabled", async () => {
    const { result, answers, page, loadPage } = setup({ pageToShow: (rows, _extras, at) => (rows.length === 0 && at > 1 ? at - 1 : at) });
    await waitFor(() => expect(answers).toHaveLength(1));
    act(() => result.current.changePage(2));
    await waitFor(() => expect(answers).toHaveLength(2));
    await act(async () => answers[1]!.answer(page([])));
    await waitFor(() => expect(answers).toHaveLength(3));
    expect(answers[2]!.page).toBe(1);
    expect(result.current.page).toBe(1);

    const disabled = renderHook(() => useNumberedPages({ status: "open" }, loadPage, { enabled: false }));
    await act(async () => undefined);
    expect(loadPage).toHaveBeenCalledTimes(3);
    expect(disabled.result.current.isLoading).toBe(false);
  });
});
