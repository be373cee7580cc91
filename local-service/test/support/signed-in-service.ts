import { after, before, beforeEach } from "node:test";
import { startFixture, type Fixture } from "./service-fixture.ts";

export type SessionHeaders = { sessiontoken: string };

export interface SignedInService {
  /** The running stand-in (started before the file's first test). */
  readonly fx: Fixture;
  /** The session headers of the administrator and of the sales user, new for every test. */
  readonly admin: SessionHeaders;
  readonly sales: SessionHeaders;
  /** The seed again, and both users signed in anew; runs before every test. */
  reset(): Promise<void>;
  asAdmin(path: string, body?: unknown): ReturnType<Fixture["post"]>;
  asSales(path: string, body?: unknown): ReturnType<Fixture["post"]>;
  /** One record by id as the administrator reads it. */
  view(kind: string, id: string): Promise<any>;
}

/**
 * One stand-in for the test file that calls this (at its top level): started before
 * the first test, back to its seed with the administrator and the sales user signed
 * in before each test, and closed after the last.
 */
export function signedInService(): SignedInService {
  let fixture: Fixture | undefined;
  let admin: SessionHeaders | undefined;
  let sales: SessionHeaders | undefined;
  const started = () => {
    if (!fixture) throw new Error("the stand-in is started before the first test");
    return fixture;
  };
  const signedIn = (headers: SessionHeaders | undefined) => {
    if (!headers) throw new Error("the users are signed in before each test");
    return headers;
  };

  const service: SignedInService = {
    get fx() {
      return started();
    },
    get admin() {
      return signedIn(admin);
    },
    get sales() {
      return signedIn(sales);
    },
    async reset() {
      const fx = started();
      await fx.post("/__test/reset");
      admin = { sessiontoken: (await fx.session("admin")).token };
      sales = { sessiontoken: (await fx.session("sales")).token };
    },
    asAdmin: (path, body = {}) => started().post(path, body, service.admin),
    asSales: (path, body = {}) => started().post(path, body, service.sales),
    view: async (kind, id) => (await service.asAdmin(`/api/v1/records/${kind}/view`, { type: "id", value: id })).json.data,
  };

  before(async () => {
    fixture = await startFixture();
  });
  beforeEach(() => service.reset());
  after(() => fixture?.close());
  return service;
}
