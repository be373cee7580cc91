import type { SpellStatus } from "./contextMenuTypes";

/** Words longer than this are called misspelled without asking the dictionary. */
export const LONGEST_CHECKED_WORD = 16;

type SpellReply = { id: string; ok: boolean; suggestions?: string[] };
type WorkerLike = Pick<Worker, "postMessage" | "addEventListener">;

export type SpellResult = { status: SpellStatus; suggestions: string[]; tooLong: boolean };

let worker: WorkerLike | undefined;
const waiting = new Map<string, (reply: SpellReply | null) => void>();

function createWorker(): WorkerLike {
  return new Worker(new URL("../../workers/spellCheck.worker.ts", import.meta.url), { type: "module", name: "spell-check" });
}

/** The one spell-check worker of the page, created on first use. */
function spellWorker(): WorkerLike {
  if (!worker) {
    worker = workerFactory();
    worker.addEventListener("message", (event: MessageEvent<SpellReply>) => {
      const settle = waiting.get(event.data?.id);
      if (!settle) return;
      waiting.delete(event.data.id);
      settle(event.data);
    });
    worker.addEventListener("error", () => {
      for (const settle of waiting.values()) settle(null);
      waiting.clear();
    });
  }
  return worker;
}

let workerFactory: () => WorkerLike = createWorker;

/** Tests hand in a fake worker. */
export function setSpellWorkerFactoryForTests(factory: () => WorkerLike): void {
  workerFactory = factory;
  worker = undefined;
  waiting.clear();
}

function ask(word: string, id: string = crypto.randomUUID()): Promise<SpellReply | null> {
  return new Promise((resolve) => {
    waiting.set(id, resolve);
    try {
      spellWorker().postMessage({ id, word });
    } catch {
      waiting.delete(id);
      resolve(null);
    }
  });
}

/** A word both dictionaries accept, so warming up builds the dictionary without a suggestion search. */
const WARM_UP_WORD = "the";

/** Loads the dictionary early so the first right-click answers quickly. */
export function warmUpSpellChecker(): void {
  void ask(WARM_UP_WORD, "__warmup__");
}

/** Checks one word: too long words are misspelled at once; a failed check is "unchecked". */
export async function checkSpelling(word: string): Promise<SpellResult> {
  if (word.length > LONGEST_CHECKED_WORD) return { status: "misspelled", suggestions: [], tooLong: true };
  const reply = await ask(word);
  if (!reply) return { status: "unchecked", suggestions: [], tooLong: false };
  return reply.ok
    ? { status: "ok", suggestions: [], tooLong: false }
    : { status: "misspelled", suggestions: (reply.suggestions ?? []).slice(0, 5), tooLong: false };
}
