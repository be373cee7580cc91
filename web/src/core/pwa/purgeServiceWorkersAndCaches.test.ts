import { purgeServiceWorkersAndCaches } from "./purgeServiceWorkersAndCaches";

/** Cache Storage and service workers of a page, each of which may refuse; records what was done, in order. */
function fakeBrowser(refusing: { listCaches?: boolean; cache?: string; listWorkers?: boolean; worker?: string }) {
  const done: string[] = [];
  vi.stubGlobal("caches", {
    keys: async () => {
      if (refusing.listCaches) throw new Error("caches unreadable");
      return ["assets", "images"];
    },
    delete: async (key: string) => {
      if (refusing.cache === key) throw new Error(`cache ${key} refused`);
      done.push(`cache ${key}`);
      return true;
    },
  });
  const registration = (scope: string) => ({
    unregister: async () => {
      if (refusing.worker === scope) throw new Error(`worker ${scope} refused`);
      done.push(`worker ${scope}`);
      return true;
    },
  });
  vi.stubGlobal("navigator", {
    serviceWorker: {
      getRegistrations: async () => {
        if (refusing.listWorkers) throw new Error("workers unreadable");
        return [registration("/"), registration("/app")];
      },
    },
  });
  return done;
}

afterEach(() => vi.unstubAllGlobals());

describe("purgeServiceWorkersAndCaches", () => {
  it.each([
    ["nothing fails", {}, ["cache assets", "cache images", "worker /", "worker /app"], []],
    ["the cache list fails", { listCaches: true }, ["worker /", "worker /app"], ["caches unreadable"]],
    ["one cache fails", { cache: "assets" }, ["cache images", "worker /", "worker /app"], ["cache assets refused"]],
    ["the worker list fails", { listWorkers: true }, ["cache assets", "cache images"], ["workers unreadable"]],
    ["one worker fails", { worker: "/" }, ["cache assets", "cache images", "worker /app"], ["worker / refused"]],
  ])("deletes caches first, then workers, and goes on when %s", async (_name, refusing, expected, failures) => {
    const done = fakeBrowser(refusing);
    const failed: string[] = [];
    await purgeServiceWorkersAndCaches((error) => failed.push((error as Error).message));
    expect(done).toEqual(expected);
    expect(failed).toEqual(failures);
  });
});
