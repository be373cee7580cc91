import path from "node:path";
import { fileURLToPath } from "node:url";
import { defaultSignInThrottle, type SignInThrottleSettings } from "./auth/sign-in-throttle.ts";

const serviceRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

export const seedNames = ["demo", "scale"] as const;
export type SeedName = (typeof seedNames)[number];

/** Settings of one running stand-in service. */
export interface ServiceConfig {
  /** Always loopback: the stand-in never listens on another interface. */
  readonly host: "127.0.0.1";
  /** 0 picks a free port (tests). */
  readonly port: number;
  /** The built web client served to browsers. */
  readonly distDir: string;
  readonly seedFile: string;
  /** "demo": the seed file as it is; "scale": the seed file with a few years of generated records of its firm. */
  readonly seed: SeedName;
  /** The number the scale seed is generated from: the same number gives the same records. */
  readonly seedNumber: number;
  /** The client version the service considers current; sent as reply header `x-app-version`. */
  readonly currentClientVersion: string;
  /** Clients older than this get "version-mismatch" on the socket and HTTP 426. */
  readonly minimumClientVersion: string;
  /** Answered as "/version.json" when the build carries none. */
  readonly webBuildVersion: string;
  /** The desktop host's page origin: the only origin answered with credentialed CORS. */
  readonly desktopOrigin: string;
  /** Set only when the service sits behind HTTPS: the cookie then carries `SameSite=None; Secure`. */
  readonly httpsCookies: boolean;
  readonly testControls: boolean;
  /** Sessions end after this long without use. */
  readonly sessionIdleMs: number;
  /** Share of the quota at which the client warns, and at which it locks non-administrators out. */
  readonly storageWarnAt: number;
  readonly storageBlockAt: number;
  /** When failed sign-ins slow down and lock further tries. */
  readonly signInThrottle: SignInThrottleSettings;
  /** The clock the sign-in throttle measures its waits on. */
  readonly signInClock: () => number;
}

export const defaultConfig: ServiceConfig = {
  host: "127.0.0.1",
  port: 8787,
  distDir: path.resolve(serviceRoot, "../dist"),
  seedFile: path.resolve(serviceRoot, "seed/demo-firm.json"),
  seed: "demo",
  seedNumber: 1,
  currentClientVersion: "1.1.77",
  minimumClientVersion: "1.1.77",
  webBuildVersion: "0.0.106",
  desktopOrigin: "vornhal://localhost",
  httpsCookies: false,
  testControls: false,
  sessionIdleMs: 12 * 60 * 60 * 1000,
  storageWarnAt: 0.9,
  storageBlockAt: 0.99,
  signInThrottle: defaultSignInThrottle,
  signInClock: Date.now,
};

/** Reads the settings from the environment and the command line. */
export function configFromEnvironment(env: NodeJS.ProcessEnv, argv: readonly string[]): ServiceConfig {
  const portText = env.VORNHAL_SERVICE_PORT ?? "";
  const port = portText === "" ? defaultConfig.port : Number(portText);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    throw new Error(`VORNHAL_SERVICE_PORT must be a port number, got "${portText}"`);
  }
  const seed = env.VORNHAL_SEED || defaultConfig.seed;
  if (!(seedNames as readonly string[]).includes(seed)) throw new Error(`VORNHAL_SEED must be one of ${seedNames.join(", ")}, got "${seed}"`);
  const seedNumberText = env.VORNHAL_SEED_NUMBER ?? "";
  const seedNumber = seedNumberText === "" ? defaultConfig.seedNumber : Number(seedNumberText);
  if (!Number.isInteger(seedNumber) || seedNumber < 0 || seedNumber > 0xffffffff) {
    throw new Error(`VORNHAL_SEED_NUMBER must be a whole number from 0 to 4294967295, got "${seedNumberText}"`);
  }
  return {
    ...defaultConfig,
    port,
    seed: seed as SeedName,
    seedNumber,
    distDir: env.VORNHAL_DIST_DIR ? path.resolve(env.VORNHAL_DIST_DIR) : defaultConfig.distDir,
    seedFile: env.VORNHAL_SEED_FILE ? path.resolve(env.VORNHAL_SEED_FILE) : defaultConfig.seedFile,
    minimumClientVersion: env.VORNHAL_MIN_CLIENT_VERSION || defaultConfig.minimumClientVersion,
    testControls: argv.includes("--test-controls") || env.VORNHAL_TEST_CONTROLS === "1",
  };
}
