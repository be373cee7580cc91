import type { AddressInfo } from "node:net";
import type { ServiceConfig } from "./config.ts";
import { RecoveryCodes } from "./auth/recovery-codes.ts";
import { SessionRegistry } from "./auth/session-registry.ts";
import { SignInThrottle } from "./auth/sign-in-throttle.ts";
import { dropAllStoredBytes } from "./files/file-store.ts";
import { buildHttpServer } from "./http/http-server.ts";
import { OriginPolicy } from "./http/origin-policy.ts";
import type { Route } from "./http/router.ts";
import { MailOutbox } from "./mail/mail-outbox.ts";
import { platformRoutes } from "./routes/platform-routes.ts";
import { masterRecordsRoutes } from "./routes/master-records/index.ts";
import { salesRoutes } from "./routes/sales/index.ts";
import { ordersRoutes } from "./routes/orders/index.ts";
import { dispatchRoutes } from "./routes/dispatch/index.ts";
import { settingsRoutes } from "./routes/settings/index.ts";
import { warehouseRoutes } from "./routes/warehouse/index.ts";
import { procurementRoutes } from "./routes/procurement/index.ts";
import { inventoryRoutes } from "./routes/inventory/index.ts";
import type { ServiceContext } from "./service-context.ts";
import { SocketHub } from "./socket/socket-hub.ts";
import { RecordStore } from "./store/record-store.ts";
import { fileKind } from "./users/user-records.ts";
import { loadSeed, prepareSeed, type PreparedSeed } from "./store/seed-loader.ts";
import { FaultInjector } from "./test-controls/fault-injector.ts";
import { generateScaleFirm, type ScaleReport } from "./store/scale-seed/scale-firm.ts";

export interface RunningService {
  /** "http://127.0.0.1:<port>" */
  readonly url: string;
  readonly port: number;
  readonly context: ServiceContext;
  readonly seed: PreparedSeed;
  /** What the scale seed's generation made; absent on the demo seed. */
  readonly scaleReport?: ScaleReport;
  close(): Promise<void>;
}

/** Builds the stand-in service and starts listening on loopback. */
export async function startService(config: ServiceConfig): Promise<RunningService> {
  const demo = await prepareSeed(config.seedFile);
  const scale = config.seed === "scale" ? generateScaleFirm(demo, config.seedNumber) : undefined;
  const seed: PreparedSeed = scale ?? demo;
  // A file's id is all a download asks for besides a record listing it: none can be guessed.
  const store = new RecordStore(new Set([fileKind]));
  const sessions = new SessionRegistry(config.sessionIdleMs);
  const sockets = new SocketHub();
  const outbox = new MailOutbox(config.testControls);
  const recoveryCodes = new RecoveryCodes();
  const faults = new FaultInjector();
  const signInThrottle = new SignInThrottle(config.signInThrottle, config.signInClock);
  const context: ServiceContext = {
    config,
    store,
    sessions,
    sockets,
    origins: new OriginPolicy(config.desktopOrigin),
    outbox,
    recoveryCodes,
    faults,
    signInThrottle,
    reseed: async () => {
      for (const connection of sessions.clearAndList()) sockets.closeSession(connection, 4002, "Signed out");
      loadSeed(store, seed);
      dropAllStoredBytes(context);
      outbox.clear();
      recoveryCodes.clear();
      faults.clear();
      signInThrottle.clear();
    },
  };
  sockets.bind(context);
  loadSeed(store, seed);

  // One list per subsystem; every path is exact, so the order of the lists does not matter.
  const routes: Route[] = [
    ...platformRoutes(context),
    ...masterRecordsRoutes(context),
    ...salesRoutes(context),
    ...ordersRoutes(context),
    ...dispatchRoutes(context),
    ...settingsRoutes(context),
    ...warehouseRoutes(context),
    ...procurementRoutes(context),
    ...inventoryRoutes(context),
  ];
  const app = await buildHttpServer(context, routes);
  const server = app.server;
  server.on("upgrade", (req, socket, head) => sockets.handleUpgrade(req, socket, head));

  // A burst of connections (hundreds of sign-ins at once) waits in the kernel's queue while the
  // service is busy rather than overflowing Node's default of 511 and being dropped.
  await app.listen({ port: config.port, host: config.host, backlog: 2048 });
  const port = (server.address() as AddressInfo).port;
  context.origins.setListeningPort(port);

  return {
    url: `http://${config.host}:${port}`,
    port,
    context,
    seed,
    ...(scale ? { scaleReport: scale.report } : {}),
    close: async () => {
      sockets.closeAll();
      await app.close();
      dropAllStoredBytes(context);
    },
  };
}
