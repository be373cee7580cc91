import { globalLoader } from "./globalLoader";

/** Runs work under the global loader, whose subtitle follows the share done ("0%" to "100%"). */
export async function underLoaderWithPercent<T>(title: string, work: (onPercent: (percent: number) => void) => Promise<T>): Promise<T> {
  const token = globalLoader.show(title, "0%");
  try {
    return await work((percent) => globalLoader.update(undefined, `${percent}%`));
  } finally {
    globalLoader.hide(token);
  }
}
