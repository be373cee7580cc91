/** One step of a purge; it may fail, and the purge goes on with the next step. */
export type PurgeStep = () => Promise<void> | void;

function throwFirstFailure(results: readonly PromiseSettledResult<unknown>[]): void {
  const failed = results.find((result): result is PromiseRejectedResult => result.status === "rejected");
  if (failed) throw failed.reason;
}

/** Deletes every Cache Storage entry of this origin; one that fails does not keep the others. */
export async function deleteAllCaches(): Promise<void> {
  if (typeof caches === "undefined") return;
  const keys = await caches.keys();
  throwFirstFailure(await Promise.allSettled(keys.map((key) => caches.delete(key))));
}

/** Unregisters every service worker of this origin; one that fails does not keep the others. */
export async function unregisterAllServiceWorkers(): Promise<void> {
  const registrations = (await navigator.serviceWorker?.getRegistrations?.()) ?? [];
  throwFirstFailure(await Promise.allSettled(registrations.map((registration) => registration.unregister())));
}

/** Runs the steps in order; a failing step is handed to `onFailure` and the next step still runs. */
export async function runPurgeSteps(steps: readonly PurgeStep[], onFailure: (error: unknown) => void): Promise<void> {
  for (const step of steps) {
    try {
      await step();
    } catch (error) {
      onFailure(error);
    }
  }
}

/** Caches first, then service workers. */
export function purgeServiceWorkersAndCaches(onFailure: (error: unknown) => void = () => {}): Promise<void> {
  return runPurgeSteps([deleteAllCaches, unregisterAllServiceWorkers], onFailure);
}
