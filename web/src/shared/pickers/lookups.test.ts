import { recordSearchBySupplierRequest, recordSearchRequest, recordViewBySupplierRequest, recordViewRequest } from "@vornhal/model/requests";
import { apiClient } from "@/core/service";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import {
  FolderSearch,
  MakeSearchBySupplier,
  ProductHeadSearchBySupplier,
  fetchProductCodeDetails,
  fetchProductUnitOption,
  searchContactPersonOptions,
  searchCustomerOptions,
  searchFirmContactPersonOptions,
  searchMakeOptions,
  searchProductCodeOptions,
  searchProductUnitOptions,
} from "./lookups";

const HEAD = "65a1b2c3d4e5f60718293a4b";
const CUSTOMER = "65a1b2c3d4e5f60718293a4c";
let reply: ScriptedReply;

function answer(next: ScriptedReply) {
  reply = next;
  const scripted = scriptedAdapter(() => reply);
  apiClient.defaults.adapter = scripted.adapter;
  return scripted.requests;
}
const sent = (requests: ReturnType<typeof answer>) => requests.map((config) => ({ url: config.url, body: JSON.parse(String(config.data)) }));

let errorLog: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  errorLog = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => errorLog.mockRestore());

describe("lookup requests", () => {
  it.each([
    [
      "customers, blank query → index view",
      () => searchCustomerOptions("  ", 0, 20),
      { url: recordViewRequest("customer").path, body: { type: "index", index: { start: 0, end: 20 }, neededFields: "customerName _id" } },
    ],
    [
      "customers, search window 20..40",
      () => searchCustomerOptions("acme", 20, 40),
      { url: recordSearchRequest("customer").path, body: { query: "acme", neededFields: "customerName _id", limit: 20, start: 20 } },
    ],
    [
      "contact persons carry the customer and wider search fields",
      () => searchContactPersonOptions("ra", 0, 10, CUSTOMER),
      {
        url: recordSearchRequest("contact-person").path,
        body: { query: "ra", customerId: CUSTOMER, neededFields: "salutation firstName lastName _id phoneNumber email post", limit: 10, start: 0 },
      },
    ],
    [
      "the firm's contact persons, blank query → index view",
      () => searchFirmContactPersonOptions("", 0, 20),
      {
        url: recordViewRequest("contact-person").path,
        body: { type: "index", index: { start: 0, end: 20 }, neededFields: "salutation firstName lastName _id" },
      },
    ],
    [
      "the firm's contact persons by name, through the view",
      () => searchFirmContactPersonOptions("ra", 20, 40),
      {
        url: recordViewRequest("contact-person").path,
        body: { type: "name", value: "ra", index: { start: 20, end: 40 }, neededFields: "salutation firstName lastName _id" },
      },
    ],
    [
      "product heads of a supplier",
      () => ProductHeadSearchBySupplier("", 0, 20, "s1"),
      {
        url: recordViewBySupplierRequest("product-head").path,
        body: { type: "index", index: { start: 0, end: 20 }, supplierId: "s1", neededFields: "name _id" },
      },
    ],
    [
      "product codes of a head",
      () => searchProductCodeOptions("x", 0, 20, HEAD),
      { url: recordSearchRequest("product-code").path, body: { query: "x", headId: HEAD, neededFields: "name _id", limit: 20, start: 0 } },
    ],
    [
      "makes leave out a blank product head",
      () => searchMakeOptions("", 0, 20, ""),
      { url: recordViewRequest("make").path, body: { type: "index", index: { start: 0, end: 20 }, neededFields: "name _id" } },
    ],
    [
      "makes of a supplier and head",
      () => MakeSearchBySupplier("bo", 0, 20, "s1", HEAD),
      {
        url: recordSearchBySupplierRequest("make").path,
        body: { query: "bo", supplierId: "s1", productHead: HEAD, neededFields: "name _id", limit: 20, start: 0 },
      },
    ],
    [
      "folders ask for no fields",
      () => FolderSearch("q1", 0, 20),
      { url: recordSearchRequest("enquiry-folder").path, body: { query: "q1", limit: 20, start: 0 } },
    ],
  ])("%s", async (_name, call, expected) => {
    const requests = answer({ status: 200, data: { success: true, data: [] } });
    await call();
    expect(sent(requests)).toEqual([expected]);
  });

  it("gives an empty list without a request when the customer or head is blank", async () => {
    const requests = answer({ status: 200, data: { success: true, data: [{ _id: "1", name: "x" }] } });
    expect(await searchContactPersonOptions("ra", 0, 20, "")).toEqual([]);
    expect(await searchContactPersonOptions("ra", 0, 20, undefined)).toEqual([]);
    expect(await searchProductCodeOptions("", 0, 20, " ")).toEqual([]);
    expect(requests).toHaveLength(0);
  });
});

describe("lookup answers", () => {
  it("labels contact persons and units, leaving out empty parts", async () => {
    answer({
      status: 200,
      data: {
        success: true,
        data: [
          { _id: "a", salutation: "", firstName: "Asha", lastName: "Rao" },
          { _id: "b", salutation: "Dr.", firstName: "Ian" },
        ],
      },
    });
    expect(await searchContactPersonOptions("", 0, 20, CUSTOMER)).toEqual([
      { label: "Asha Rao", value: "a" },
      { label: "Dr. Ian", value: "b" },
    ]);
    answer({
      status: 200,
      data: {
        success: true,
        data: [
          { _id: "u", name: "Kilogram", shortform: "kg" },
          { _id: "v", name: "Piece" },
        ],
      },
    });
    expect(await searchProductUnitOptions("", 0, 20)).toEqual([
      { label: "Kilogram (kg)", value: "u" },
      { label: "Piece", value: "v" },
    ]);
  });

  it.each([
    ["a refusal", { status: 200, data: { success: false, message: "No access" } }, "API Error:"],
    ["a failed request", { status: 500, data: { message: "boom" } }, "Request Failed:"],
  ])("turns %s into an empty list and logs it", async (_name, failure, prefix) => {
    answer(failure);
    await expect(searchCustomerOptions("a", 0, 20)).resolves.toEqual([]);
    expect(errorLog.mock.calls[0]?.[0]).toBe(prefix);
  });

  it("logs folder, unit and by-supplier failures under their own prefixes", async () => {
    answer({ status: 500 });
    await FolderSearch("", 0, 20);
    await searchProductUnitOptions("", 0, 20);
    await MakeSearchBySupplier("", 0, 20, "s1");
    await ProductHeadSearchBySupplier("", 0, 20, "s1");
    expect(errorLog.mock.calls.map((call: unknown[]) => call[0])).toEqual([
      "FolderSearch Failed:",
      "UnitSearch Failed:",
      "MakeSearchBySupplier Failed:",
      "ProductHeadSearchBySupplier Failed:",
    ]);
  });
});

describe("single-record reads", () => {
  it("reads a product code's details, or an empty object on failure", async () => {
    const requests = answer({ status: 200, data: { success: true, data: { _id: HEAD, name: "PC-1", hsnCode: 8413 } } });
    expect(await fetchProductCodeDetails(HEAD)).toEqual({ _id: HEAD, name: "PC-1", hsnCode: 8413 });
    expect(sent(requests)[0]?.body).toMatchObject({ type: "id", value: HEAD, neededFields: expect.stringContaining("isHsnSameAlways") });
    answer({ status: 404, data: { message: "Not found" } });
    expect(await fetchProductCodeDetails(HEAD)).toEqual({});
  });

  it("reads one unit as an option, or nothing", async () => {
    answer({ status: 200, data: { success: true, data: { _id: "u", name: "Metre", shortform: "m" } } });
    expect(await fetchProductUnitOption("u")).toEqual({ label: "Metre (m)", value: "u" });
    answer({ status: 200, data: { success: false, message: "gone" } });
    expect(await fetchProductUnitOption("u")).toBeUndefined();
    expect(errorLog.mock.calls[0]?.[0]).toBe("UnitFetchById Failed:");
  });
});
