// What the filtered list cases filter by, read from the running service so that the same cases
// run on any seed: a customer with an enquiry and days around it, a delivered product code with
// its head, and a status some purchase order is in (when there is one).
import { purchaseOrderStatuses } from "@vornhal/model/records/purchaseOrderRecords";
import { deliveryEntryListRequest, enquiryViewRequest, purchaseOrderListRequest, recordViewRequest, whereUsedRequest } from "@vornhal/model/requests";

const DAY_MS = 24 * 60 * 60 * 1000;
// The enquiry date range reaches this far on either side of the picked enquiry.
const RANGE_DAYS = 90;

/** A day bound of the enquiry filter: the text of that day's UTC midnight in epoch milliseconds. */
const dayBound = (ms) => String(Math.floor(ms / DAY_MS) * DAY_MS);

/**
 * A caller of declared requests in a signed-in browser context: `call(request, body)` answers the
 * reply's data and throws with the service's message when it is refused.
 */
export function serviceCaller(context, baseUrl, sessionToken) {
  return async (request, body) => {
    const res = await context.request.post(baseUrl + request.path, { data: body, headers: { sessiontoken: sessionToken, origin: baseUrl } });
    const reply = await res.json().catch(() => null);
    if (!reply?.success) throw new Error(`${request.path} answered ${res.status()}: ${reply?.message ?? "no JSON reply"}`);
    return reply;
  };
}

function required(value, what) {
  if (value === undefined || value === null || value === "") throw new Error(`the seed has no ${what}: the filtered cases cannot be set up`);
  return value;
}

/** The filter values of the filtered cases, and the seed's size by its enquiries. */
export async function pickListFilters(call) {
  const history = await call(deliveryEntryListRequest, { page: 1, limit: 1, status: "approved" });
  const line = required(history.data.docs[0]?.products[0], "approved delivery");
  const codeId = line.idOfProductCode;
  const code = await call(recordViewRequest("product-code"), { type: "id", value: codeId, neededFields: "name head" });
  const headId = required(code.data.head, `head of the product code ${codeId}`);

  const usage = await call(whereUsedRequest, { target: "ProductCode", ids: [codeId] });
  // The where-used case deletes this code and meets the refusal: only a referenced code is safe to use.
  required(
    usage.data.buckets.find((bucket) => bucket.total > 0),
    `reference to the delivered product code ${line.productCodeName}`,
  );

  const enquiries = await call(enquiryViewRequest, { type: "index", index: { start: 0, end: 1 }, sort: "desc", sortBy: "dateOfEnquiry" });
  const enquiry = required(enquiries.data[0], "enquiry");
  const enquiryDate = required(enquiry.dateOfEnquiry, "dated enquiry");

  // A seed without purchase orders lists none under any status: its list is timed empty.
  const orders = await call(purchaseOrderListRequest, { page: 0, limit: 1 });
  const purchaseOrderStatus = orders.data.rows[0]?.currentStatus ?? purchaseOrderStatuses[0];

  return {
    picked: {
      codeId,
      codeName: line.productCodeName,
      headId,
      customerId: required(enquiry.idOfCustomer, "enquiry with a customer"),
      enquiryFrom: dayBound(enquiryDate - RANGE_DAYS * DAY_MS),
      enquiryTo: dayBound(enquiryDate + RANGE_DAYS * DAY_MS),
      purchaseOrderStatus,
    },
    enquiryCount: enquiries.totalCount,
  };
}
