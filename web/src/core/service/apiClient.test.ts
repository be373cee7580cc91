import axios from "axios";
import { apiClient, versionedApiClient } from "./apiClient";
import { forceUpdate } from "./forceUpdate";
import { sessionTokenStore } from "./sessionTokenStore";
import { scriptedAdapter, type ScriptedReply } from "./testAdapter";

vi.mock("./forceUpdate", () => ({ forceUpdate: vi.fn(async () => {}) }));

function answer(reply: ScriptedReply) {
  const scripted = scriptedAdapter(() => reply);
  apiClient.defaults.adapter = scripted.adapter;
  versionedApiClient.defaults.adapter = scripted.adapter;
  return scripted.requests;
}

beforeEach(() => {
  vi.mocked(forceUpdate).mockClear();
  sessionTokenStore.getState().clearToken();
});

describe("version reported by the service", () => {
  it.each([
    ["1.1.77", 0],
    ["1.1.7", 0],
    ["1.1.78", 1],
    ["1.2", 1],
    ["2", 1],
    ["1.1.77.1", 1],
  ])("x-app-version %s starts %i forced update(s)", async (serviceVersion, expected) => {
    answer({ status: 200, headers: { "x-app-version": serviceVersion } });
    await versionedApiClient.post("/api/version", {});
    expect(forceUpdate).toHaveBeenCalledTimes(expected);
  });

  it("starts a forced update on 426 and passes the failure on unchanged", async () => {
    answer({ status: 426, data: { message: "Update required", code: "CLIENT_TOO_OLD" } });
    const failure = await versionedApiClient.post("/api/v1/settings/x", {}).catch((error: unknown) => error);
    expect(forceUpdate).toHaveBeenCalledTimes(1);
    expect(axios.isAxiosError(failure) && failure.response?.status).toBe(426);
  });

  it("leaves version handling to the versioned client alone", async () => {
    const requests = answer({ status: 200, headers: { "x-app-version": "9.0.0" } });
    await apiClient.post("/api/v1/records/customer/view", {});
    expect(forceUpdate).not.toHaveBeenCalled();
    expect(requests[0]?.headers.has("x-app-version")).toBe(false);
  });
});

describe("request headers", () => {
  it("sends no sessiontoken header at all before a token exists", async () => {
    const requests = answer({ status: 200 });
    await apiClient.post("/api/v1/a", {});
    await versionedApiClient.post("/api/version", {});
    for (const config of requests) {
      expect(config.headers.has("sessiontoken")).toBe(false);
      expect(config.withCredentials).toBe(true);
    }
    expect(requests[1]?.headers.get("x-app-version")).toBe("1.1.77");
  });

  it("sends the held token on both clients", async () => {
    const requests = answer({ status: 200 });
    sessionTokenStore.getState().setToken("tok-1");
    await apiClient.post("/api/v1/a", {});
    await versionedApiClient.post("/api/version", {});
    expect(requests.map((config) => config.headers.get("sessiontoken"))).toEqual(["tok-1", "tok-1"]);
  });

  it("drops the header again once the token is cleared", async () => {
    const requests = answer({ status: 200 });
    sessionTokenStore.getState().setToken("tok-1");
    sessionTokenStore.getState().clearToken();
    await apiClient.post("/api/v1/a", {});
    expect(requests[0]?.headers.has("sessiontoken")).toBe(false);
  });
});
