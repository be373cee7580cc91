import { globalLoader } from "./globalLoader";

/** Runs work under the global loader, showing the share done (0 to 100) as its subtitle. */
export async function withPercent<T>(title: string, work: (onPercent: (percent: number) => void) => Promise<T>): Promise<T> {
  const token = globalLoader.show(title, "0%");
  try {
    return await work((percent) => globalLoader.update(undefined, `${percent}%`));
  } finally {
    globalLoader.hide(token);
  }
}

/** The share of `total` that `loaded` is, in whole percent; 0 while the total is unknown. */
export const percentOf = (loaded: number, total: number | undefined) => (total ? Math.min(100, Math.round((loaded / total) * 100)) : 0);
