import { createVersionChecker, VERSION_CHECK_INTERVAL_MS } from "./versionCheck";

const stepNames = ["caches", "workers", "session storage"] as const;
type StepName = (typeof stepNames)[number];

function harness(serverVersion: string | null, options: { ok?: boolean; failing?: StepName } = {}) {
  let clock = 1_000_000;
  const calls = { fetches: 0, purges: 0, reloads: [] as number[], cleared: 0, steps: [] as string[] };
  const step = (name: StepName) => async () => {
    calls.steps.push(name);
    if (name === "caches") calls.purges += 1;
    if (name === "session storage") calls.cleared += 1;
    if (options.failing === name) throw new Error(`${name} refused`);
  };
  const checker = createVersionChecker({
    fetchVersionFile: async () => {
      calls.fetches += 1;
      return new Response(JSON.stringify({ version: serverVersion }), { status: options.ok === false ? 500 : 200 });
    },
    now: () => clock,
    purgeSteps: stepNames.map(step),
    reloadWithFreshQuery: (stamp) => calls.reloads.push(stamp),
  });
  return { checker, calls, advance: (ms: number) => (clock += ms) };
}

describe("versionCheck", () => {
  const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
  beforeEach(() => warn.mockClear());

  it.each(["0.0.105", "0.0.107"])("purges and reloads once when the server reports %s", async (version) => {
    const { checker, calls, advance } = harness(version);
    await checker.check();
    advance(VERSION_CHECK_INTERVAL_MS);
    await checker.check();
    expect(calls.fetches).toBe(2);
    expect(calls).toMatchObject({ purges: 1, cleared: 1, reloads: [1_000_000] });
  });

  it.each(stepNames)("purges caches, workers and session storage in order and reloads when %s fails", async (failing) => {
    const { checker, calls } = harness("0.0.107", { failing });
    await checker.check();
    expect(calls.steps).toEqual(["caches", "workers", "session storage"]);
    expect(calls.reloads).toEqual([1_000_000]);
    expect(warn).toHaveBeenCalledWith("[versionCheck] purge failed:", new Error(`${failing} refused`));
  });

  it.each([
    ["the same version", "0.0.106", {}],
    ["a reply that is not OK", "0.0.999", { ok: false }],
    ["a version that is not text", null, {}],
  ])("does nothing for %s", async (_name, version, options) => {
    const { checker, calls } = harness(version, options);
    await checker.check();
    expect(calls).toMatchObject({ fetches: 1, purges: 0, reloads: [] });
  });

  it("fetches once for checks within a minute", async () => {
    const { checker, calls, advance } = harness("0.0.106");
    await checker.check();
    advance(VERSION_CHECK_INTERVAL_MS - 1);
    await checker.check();
    expect(calls.fetches).toBe(1);
    advance(1);
    await checker.check();
    expect(calls.fetches).toBe(2);
  });
});
