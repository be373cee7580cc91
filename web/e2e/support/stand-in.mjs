import { spawn } from "node:child_process";
import { distDir, localServiceDir } from "./paths.mjs";

/**
 * Starts one local stand-in service on a loopback port, serving the built web client (or the
 * client in `options.distDir`); resolves once it says where it listens. Each test file gets its
 * own, so files run in parallel. Options: `port` (0, a free one, by default), `env` added to this
 * process's environment (a benchmark's seed), `testControls` (on by default) and `startTimeoutMs`
 * (a generated seed takes longer to build than the demo seed).
 */
export async function startStandIn(options = {}) {
  const { port = 0, env = {}, testControls = true, startTimeoutMs = 30_000 } = options;
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts", ...(testControls ? ["--test-controls"] : [])], {
    cwd: localServiceDir,
    env: { ...process.env, ...env, VORNHAL_SERVICE_PORT: String(port), VORNHAL_DIST_DIR: options.distDir ?? distDir },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const stopOnExit = () => child.kill("SIGKILL");
  process.once("exit", stopOnExit);

  let output = "";
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`stand-in did not start:\n${output}`)), startTimeoutMs);
    const onData = (chunk) => {
      output += chunk;
      const found = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(output);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    };
    child.stdout.setEncoding("utf8").on("data", onData);
    child.stderr.setEncoding("utf8").on("data", (chunk) => (output += chunk));
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`stand-in exited with ${code}:\n${output}`));
    });
  });

  /** Calls a test control ("close-socket", "version-mismatch", "fail-path", "recovery-code", "reset"). */
  async function control(name, body = {}) {
    const res = await fetch(`${url}/__test/${name}`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify(body),
    });
    const reply = await res.json();
    if (!res.ok) throw new Error(`test control ${name} failed: ${res.status} ${reply.message}`);
    return reply.data;
  }

  async function stop() {
    process.removeListener("exit", stopOnExit);
    if (child.exitCode !== null) return;
    const exited = new Promise((resolve) => child.once("exit", resolve));
    child.kill("SIGTERM");
    const timer = setTimeout(() => child.kill("SIGKILL"), 5_000);
    await exited;
    clearTimeout(timer);
  }

  return { url, control, stop };
}
