import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { eventRfqNumber } from "../src/routes/procurement/event-rfq-number.ts";
import { issuePoNumber } from "../src/routes/procurement/po-numbers.ts";
import { lastTwelveMonths, monthKey } from "../src/routes/sales/product-analytics-figures.ts";
import { issueQuotationNumber } from "../src/routes/sales/quotation-numbers.ts";
import { dateText } from "../src/documents/document-text.ts";
import { placeholderValues } from "../src/routes/sales/quotation-personalisation.ts";
import { dayNamedByBound, firmCalendarDayOf, firmDayEnd, firmDayOf, firmDayStart, inFirmDays } from "../src/util/firm-day.ts";
import { pendingEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;
const store = () => standIn.fx.service.context.store;

const at = (iso: string) => Date.parse(iso);
/** 00:30 on 1 April 2027 in India: still 31 March on a UTC clock. */
const firstOfAprilJustAfterMidnight = at("2027-03-31T19:00:00.000Z");

describe("the firm's day", () => {
  it("runs on a UTC host, so that nothing here passes by the host's own zone", () => {
    assert.equal(new Date(firstOfAprilJustAfterMidnight).getTimezoneOffset(), 0, "run the stand-in's tests with TZ=UTC");
  });

  it("turns instants into the firm's days and back", () => {
    assert.equal(firmDayOf(firstOfAprilJustAfterMidnight), "2027-04-01");
    assert.deepEqual(firmCalendarDayOf(at("2026-03-09T18:29:59.999Z")), { year: 2026, month: 3, day: 9 });
    assert.equal(firmDayStart({ year: 2026, month: 3, day: 10 }), at("2026-03-09T18:30:00.000Z"));
    assert.equal(firmDayEnd({ year: 2026, month: 3, day: 10 }), at("2026-03-10T18:29:59.999Z"));
    // A month's end rolls over into the next month.
    assert.equal(firmDayEnd({ year: 2026, month: 12, day: 31 }), at("2026-12-31T18:29:59.999Z"));
  });

  it("reads a filter bound as the day it names, as its UTC midnight or its last UTC millisecond", () => {
    for (const bound of ["2026-03-10T00:00:00.000Z", "2026-03-10T23:59:59.999Z"])
      assert.deepEqual(dayNamedByBound(at(bound)), { year: 2026, month: 3, day: 10 });
    const tenth = at("2026-03-10T00:00:00.000Z");
    const cases: Array<[string, string, boolean]> = [
      ["the firm's midnight", "2026-03-09T18:30:00.000Z", true],
      ["01:00 in India", "2026-03-09T19:30:00.000Z", true],
      ["the last millisecond of the firm's day", "2026-03-10T18:29:59.999Z", true],
      ["the day before, on the firm's clock", "2026-03-09T18:29:59.999Z", false],
      ["the day after, on the firm's clock", "2026-03-10T18:30:00.000Z", false],
    ];
    for (const [what, instant, inside] of cases) assert.equal(inFirmDays(at(instant), tenth, tenth), inside, what);
    assert.equal(inFirmDays(undefined, tenth, undefined), false);
    assert.equal(inFirmDays(undefined, undefined, undefined), true);
  });

  it("buckets months on the firm's calendar", () => {
    assert.equal(monthKey(at("2026-11-30T19:00:00.000Z")), "2026-12");
    const months = lastTwelveMonths(firstOfAprilJustAfterMidnight);
    assert.deepEqual([months[0]!.key, months.at(-1)!.key, months.at(-1)!.label], ["2026-05", "2027-04", "Apr 2027"]);
    assert.equal(months.at(-1)!.start, at("2027-03-31T18:30:00.000Z"));
  });
});

describe("numbers and dates issued just after the firm's midnight", () => {
  it("carry the firm's day and financial year, not the host's", async () => {
    const firmId = store().get("Enquiry", pendingEnquiry)!.firmId;
    await asAdmin("/api/v1/records/quotation-number-config/update-format", {
      format: { prefix: "FY-YY-YY", numberPadding: 5, suffix: "RXX", joiner: "/", textSuffix: "" },
    });
    await asAdmin("/api/v1/procurement/rfq-number-config/update-format", { format: { prefix: "DDMMYYYY", numberPadding: 3, joiner: "-" } });
    await asAdmin("/api/v1/records/po-number-config/update-format", {
      format: { prefixMode: "dynamic", prefix: "FY-YY-YY", prefixText: "", numberPadding: 4, suffix: "R0X", joiner: "-" },
    });
    const time = new Date(firstOfAprilJustAfterMidnight);

    assert.equal(issueQuotationNumber(store(), store().get("Enquiry", pendingEnquiry)!, time).text, "FY-27-28/10235/R01");
    assert.equal(issuePoNumber(store(), firmId, time).poNumber, "FY-27-28-0001-R1");
    const event = store().insert("SourcingEvent", { firmId, rfqNo: { base: 12 }, releasedAt: firstOfAprilJustAfterMidnight });
    assert.equal(eventRfqNumber(standIn.fx.service.context, event), "01042027-012");
    // The day printed on the documents and in their mails.
    assert.equal(dateText(time), "01/04/2027");
    assert.equal(placeholderValues(store(), store().get("Enquiry", pendingEnquiry)!, "", time).offerDate, "01/04/27");
  });
});
