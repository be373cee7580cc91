import { globalLoader } from "./globalLoader";

/** Runs `work` with the global loader showing `title`; the loader goes whatever happens. */
export async function underLoader<T>(title: string, work: () => Promise<T>): Promise<T> {
  const token = globalLoader.show(title);
  try {
    return await work();
  } finally {
    globalLoader.hide(token);
  }
}
