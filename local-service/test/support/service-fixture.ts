import { readFileSync } from "node:fs";
import { mkdtemp, mkdir, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import WebSocket from "ws";
import { defaultConfig, type ServiceConfig } from "../../src/config.ts";
import { startService, type RunningService } from "../../src/service.ts";

export type DemoUser = "admin" | "sales" | "newhire" | "clerk" | "stockviewer" | "roomkeeper" | "dispatcher" | "storekeeper" | "returnclerk";

/** The demo password of a seed user, read from the seed file (the one place passwords are written). */
export function demoPassword(user: DemoUser): string {
  const seed = JSON.parse(readFileSync(defaultConfig.seedFile, "utf8")) as { users: Array<{ username: string; password: string }> };
  return seed.users.find((candidate) => candidate.username === user)!.password;
}

export interface Fixture {
  readonly service: RunningService;
  readonly url: string;
  readonly distDir: string;
  post(path: string, body?: unknown, headers?: Record<string, string>): Promise<{ status: number; json: any; headers: Headers }>;
  /** Signs in through the API and returns the cookie header of the new session. */
  signIn(user: DemoUser): Promise<string>;
  /** Opens a socket as a browser on the served page would. */
  openSocket(options?: { cookie?: string; origin?: string; version?: string }): SocketProbe;
  /** Signs in, opens the socket and returns the token of `initMessage`. */
  session(user: DemoUser): Promise<{ cookie: string; token: string; socket: SocketProbe; init: any }>;
  close(): Promise<void>;
}

/** A client socket that records its frames and its close. */
export interface SocketProbe {
  readonly ws: WebSocket;
  readonly frames: any[];
  nextFrame(): Promise<any>;
  closed: Promise<{ code: number; reason: string }>;
}

function probe(ws: WebSocket): SocketProbe {
  const frames: any[] = [];
  const waiters: Array<(frame: any) => void> = [];
  ws.on("message", (data) => {
    const frame = JSON.parse(data.toString());
    frames.push(frame);
    waiters.shift()?.(frame);
  });
  let consumed = 0;
  return {
    ws,
    frames,
    nextFrame: () =>
      new Promise((resolve) => {
        if (consumed < frames.length) resolve(frames[consumed++]);
        else waiters.push((frame) => (consumed++, resolve(frame)));
      }),
    closed: new Promise((resolve) => ws.on("close", (code, reason) => resolve({ code, reason: reason.toString() }))),
  };
}

/** Signs a demo user in at a stand-in running elsewhere (a process of its own) and answers its session token. */
export async function sessionTokenAt(url: string, user: DemoUser): Promise<string> {
  const reply = await fetch(`${url}/api/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ firmUsername: "demo", username: user, password: demoPassword(user) }),
  });
  const cookie = reply.headers.get("set-cookie")!.split(";")[0]!;
  const socket = probe(new WebSocket(`${url.replace("http", "ws")}/ws?v=1.1.77`, { headers: { Origin: url, Cookie: cookie } }));
  const init = await socket.nextFrame();
  socket.ws.close();
  return init.payload.currentSession;
}

/** A running stand-in on a free loopback port, serving a tiny web build of its own. */
export async function startFixture(overrides: Partial<ServiceConfig> = {}): Promise<Fixture> {
  const distDir = await mkdtemp(path.join(os.tmpdir(), "vornhal-dist-"));
  await mkdir(path.join(distDir, "assets"));
  await writeFile(path.join(distDir, "index.html"), "<!doctype html><title>Vornhal</title><div id=root></div>");
  await writeFile(path.join(distDir, "assets", "app-1234.js"), "console.log('app')");
  const service = await startService({ ...defaultConfig, port: 0, testControls: true, distDir, ...overrides });
  const url = service.url;

  const post: Fixture["post"] = async (p, body = {}, headers = {}) => {
    const res = await fetch(url + p, {
      method: "POST",
      headers: { "content-type": "application/json", ...headers },
      body: JSON.stringify(body),
    });
    const text = await res.text();
    return { status: res.status, json: text ? JSON.parse(text) : null, headers: res.headers };
  };

  const signIn = async (user: DemoUser) => {
    const reply = await post("/api/auth/login", { firmUsername: "demo", username: user, password: demoPassword(user) });
    if (!reply.json.success) throw new Error(`sign-in of ${user} failed: ${reply.json.message}`);
    return reply.headers.get("set-cookie")!.split(";")[0]!;
  };

  const openSocket: Fixture["openSocket"] = ({ cookie, origin = url, version = "1.1.77" } = {}) => {
    const headers: Record<string, string> = { Origin: origin };
    if (cookie) headers.Cookie = cookie;
    return probe(new WebSocket(`${url.replace("http", "ws")}/ws?v=${encodeURIComponent(version)}`, { headers }));
  };

  return {
    service,
    url,
    distDir,
    post,
    signIn,
    openSocket,
    session: async (user) => {
      const cookie = await signIn(user);
      const socket = openSocket({ cookie });
      const init = await socket.nextFrame();
      return { cookie, token: init.payload.currentSession, socket, init };
    },
    close: async () => {
      await service.close();
      await rm(distDir, { recursive: true, force: true });
    },
  };
}
