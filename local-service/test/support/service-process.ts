import { spawn, type ChildProcess } from "node:child_process";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const serviceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

/** The stand-in in a process of its own, so a test can read that process's memory. */
export interface ServiceProcess {
  readonly url: string;
  readonly port: number;
  /** Peak and current resident memory of the service process, in bytes (Linux /proc). */
  memory(): Promise<{ peakBytes: number; currentBytes: number }>;
  stop(): Promise<void>;
}

export async function startServiceProcess(env: Record<string, string> = {}): Promise<ServiceProcess> {
  const child: ChildProcess = spawn(process.execPath, ["--import", "tsx", "src/main.ts", "--test-controls"], {
    cwd: serviceDir,
    env: { ...process.env, VORNHAL_SERVICE_PORT: "0", ...env },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise<string>((resolve, reject) => {
    let output = "";
    child.stdout!.on("data", (chunk: Buffer) => {
      output += chunk.toString();
      const found = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(output);
      if (found) resolve(found[1]!);
    });
    child.once("exit", (code) => reject(new Error(`the service exited (${code}) before listening`)));
  });
  child.stdout!.resume();
  const kilobytes = (status: string, field: string) => Number(new RegExp(`${field}:\\s+(\\d+) kB`).exec(status)?.[1] ?? "0") * 1024;
  return {
    url,
    port: Number(new URL(url).port),
    memory: async () => {
      const status = await readFile(`/proc/${child.pid}/status`, "utf8");
      return { peakBytes: kilobytes(status, "VmHWM"), currentBytes: kilobytes(status, "VmRSS") };
    },
    stop: () =>
      new Promise((resolve) => {
        child.once("exit", () => resolve());
        child.kill("SIGTERM");
      }),
  };
}
