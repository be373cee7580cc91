import { CRASH_TEXT, CRASH_TITLE } from "./crashTexts";
import { restartClient } from "./restartClient";

/**
 * The crash screen drawn with plain elements only, for when the crash dialog's own module
 * cannot be loaded (a crash in the first moments, before it was fetched, on a lost network).
 */
export function PlainCrashScreen() {
  return (
    <div role="alertdialog" aria-label={CRASH_TITLE} className="fixed inset-0 flex flex-col items-center justify-center gap-3 p-6 text-center">
      <h2 className="text-lg font-semibold">{CRASH_TITLE}</h2>
      <p className="text-sm">{CRASH_TEXT}</p>
      <button type="button" className="rounded-md border px-4 py-2" onClick={() => void restartClient()}>
        Restart Now
      </button>
    </div>
  );
}
