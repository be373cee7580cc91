import { serveByPath } from "@/core/service/serveByPath.testing";
import { fetchContactPerson, fetchContactPersonPage, fetchCustomerName, searchContactPersons } from "./contactPersonRequests";

const CUSTOMER = "65a1c0de000000000000000e";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const serve = (path: string, data: unknown) => serveByPath({ [`/api/v1/records/${path}`]: ok(data) });

describe("contact-person replies read by their schemas", () => {
  it("keeps rows that fit, extra keys included", async () => {
    serve("contact-person/view", [{ _id: "c1", salutation: "Mr.", firstName: "Ravi", extra: 1 }]);
    expect(await fetchContactPersonPage(CUSTOMER, 0, 20)).toMatchObject({
      ok: true,
      data: [{ _id: "c1", salutation: "Mr.", firstName: "Ravi", extra: 1 }],
    });
  });

  it.each([
    ["a list that is not a list", { rows: [] }],
    ["a row without an id", [{ firstName: "Ravi" }]],
    ["a row with a numeric name", [{ _id: "c1", firstName: 7 }]],
  ])("turns %s into a failed load and an empty search", async (_case, data) => {
    serve("contact-person/view", data);
    expect(await fetchContactPersonPage(CUSTOMER, 0, 20)).toMatchObject({ ok: false });
    serve("contact-person/search", data);
    expect(await searchContactPersons(CUSTOMER, "ra")).toEqual([]);
  });

  it("refuses a person or a customer name that does not fit", async () => {
    serve("contact-person/view", { _id: "c1", email: ["a@b.in"] });
    expect(await fetchContactPerson("c1")).toMatchObject({ ok: false, message: "Failed to load contact person." });
    serve("customer/view", { customerName: { text: "Acme" } });
    expect(await fetchCustomerName(CUSTOMER)).toBeNull();
  });
});
