// Starts the stand-in service for a benchmark: its own process on a loopback port, serving the
// built web client, ready once it answers its version request.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { versionRequest } from "@vornhal/model/requests";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A generated seed may take a while to build before the service listens.
const START_LIMIT_MS = 5 * 60_000;
const POLL_MS = 100;

/** A loopback port nothing listens on right now. */
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

/** The reply to the version request on the port, or null when nothing answers there. */
async function versionReply(port) {
  try {
    return await fetch(`http://127.0.0.1:${port}${versionRequest.path}`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: "{}",
    });
  } catch {
    return null;
  }
}

/**
 * Runs `node --import tsx src/main.ts` in `serviceDir` on `port` with `env` added to this process's
 * environment, and resolves once it answers; `url` is its address, `stop()` ends it.
 */
export async function startStandIn({ serviceDir, distDir, port, env = {} }) {
  if (await versionReply(port)) throw new Error(`port ${port} is taken by another program`);
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: serviceDir,
    env: { ...process.env, ...env, VORNHAL_SERVICE_PORT: String(port), VORNHAL_DIST_DIR: distDir },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let stderr = "";
  child.stderr.setEncoding("utf8").on("data", (chunk) => (stderr = (stderr + chunk).slice(-2000)));
  const stopOnExit = () => child.kill("SIGKILL");
  process.once("exit", stopOnExit);

  const stop = async () => {
    process.removeListener("exit", stopOnExit);
    if (child.exitCode !== null || child.signalCode !== null) return;
    const exited = new Promise((resolve) => child.once("exit", resolve));
    child.kill("SIGTERM");
    const timer = setTimeout(() => child.kill("SIGKILL"), 5_000);
    await exited;
    clearTimeout(timer);
  };

  const started = Date.now();
  while (!(await versionReply(port))?.ok) {
    if (child.exitCode !== null) throw new Error(`the stand-in service stopped during start-up (exit ${child.exitCode}): ${stderr.trim()}`);
    if (Date.now() - started > START_LIMIT_MS) {
      await stop();
      throw new Error(`the stand-in service did not answer within ${START_LIMIT_MS / 1000} s`);
    }
    await sleep(POLL_MS);
  }
  return { url: `http://127.0.0.1:${port}`, stop };
}
