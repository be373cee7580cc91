import type { ServiceConfig } from "./config.ts";
import type { SessionRegistry } from "./auth/session-registry.ts";
import type { OriginPolicy } from "./http/origin-policy.ts";
import type { RecordStore } from "./store/record-store.ts";
import type { SocketHub } from "./socket/socket-hub.ts";
import type { MailOutbox } from "./mail/mail-outbox.ts";
import type { RecoveryCodes } from "./auth/recovery-codes.ts";
import type { FaultInjector } from "./test-controls/fault-injector.ts";
import type { SignInThrottle } from "./auth/sign-in-throttle.ts";

/** Everything the route groups share: one store, the sessions, the sockets. */
export interface ServiceContext {
  readonly config: ServiceConfig;
  readonly store: RecordStore;
  readonly sessions: SessionRegistry;
  readonly sockets: SocketHub;
  readonly origins: OriginPolicy;
  readonly outbox: MailOutbox;
  readonly recoveryCodes: RecoveryCodes;
  readonly faults: FaultInjector;
  readonly signInThrottle: SignInThrottle;
  /** Empties the store and loads the seed again (start-up and the test control). */
  readonly reseed: () => Promise<void>;
}
