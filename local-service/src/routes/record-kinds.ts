import {
  contactPersonSchema,
  customerSchema,
  enquiryFolderSchema,
  makeSchema,
  productCodeSchema,
  productHeadSchema,
  productUnitSchema,
  supplierContactPersonSchema,
  supplierSchema,
} from "@vornhal/model/records/masterRecords";
import { enquirySchema } from "@vornhal/model/records/enquiryRecords";
import { godownSchema, rackSchema, roomSchema } from "@vornhal/model/records/locations";
import { recordSortKeys, recordViewFilters, type RecordViewFilters } from "@vornhal/model/records/readRequest";
import { additionalChargeSchema } from "@vornhal/model/records/lines";
import { enquiryDraftSchema } from "@vornhal/model/records/enquiryRecords";
import type { RecordKind } from "@vornhal/model/requests";
import type { ServiceContext } from "../service-context.ts";
import type { RecordStore, StoredRecord } from "../store/record-store.ts";
import { makesOfHead } from "./makes-of-head.ts";
import { enquiryDraftCompanions } from "./sales/enquiry-draft-companions.ts";
import { enquiryDraftViewCompanions, enquiryViewCompanions } from "./sales/enquiry-view-shape.ts";
import { enquiryFilter, enquirySortValue } from "./sales/enquiry-bank-filter.ts";
import type { PermissionPath } from "../auth/permissions.ts";
import { warehouseReaders } from "./warehouse/location-kinds.ts";

type RecordSortKey = (typeof recordSortKeys)[number];

type Companions = (store: RecordStore, record: StoredRecord, projected: Record<string, unknown>) => Record<string, unknown>;

/** How one record kind is read through `records/<kind>/view` and `records/<kind>/search`. */
export interface RecordKindRules {
  /** The record type name, which is also the store's collection. */
  readonly type: string;
  readonly fields: readonly string[];
  /** Fields a search query is matched against. */
  readonly searchFields: readonly string[];
  /** Any one grants reading; empty means every signed-in user (small catalogues every form needs). */
  readonly readPermissions: readonly PermissionPath[];
  /** The `sortBy` names this kind can be sorted on. */
  readonly sortFields: readonly RecordSortKey[];
  /** The `filters` keys this kind applies; any other key is refused rather than ignored. */
  readonly filterFields: readonly string[];
  /** Scope key of the request → the field naming the parent record. */
  readonly scope?: { readonly key: "customerId" | "supplierId" | "headId"; readonly field: string };
  /** A scope key whose records are related to the parent another way than by a field of their own. */
  readonly relatedScope?: {
    readonly key: "productHead";
    readonly matches: (ctx: ServiceContext, firmId: string, parentId: string) => (record: StoredRecord) => boolean;
  };
  /** The index view also takes a `query` matched against `searchFields` (pickers that page through the view). */
  readonly viewTakesQuery?: boolean;
  /** Display fields added to every record the view answers (names of the records it points at). */
  readonly companions?: Companions;
  /** Further display fields of a record read by id (the populated shape the kind's forms load). */
  readonly idReadCompanions?: Companions;
  /** Display fields an index read adds when it asks to `populate` (plain otherwise). */
  readonly populateCompanions?: Companions;
  /** How the index view applies `filters`, for kinds that take them. */
  readonly indexFilter?: (
    store: RecordStore,
    firmId: string,
    user: StoredRecord | undefined,
    filters: RecordViewFilters | undefined,
  ) => (record: StoredRecord) => boolean;
  /** The value a record is sorted by, where a sort key is not a stored field as it stands. */
  readonly sortValue?: (record: StoredRecord, sortBy: string) => unknown;
}

/** The fields a client may ask for: the record schema's keys, the id and the timestamps. */
const fieldsOf = (schema: { shape: object }) => ["_id", ...Object.keys(schema.shape), "createdAt", "updatedAt"];

/** Master records carry only the timestamps of the shared sort keys, and take no filters. */
const masterListing = { sortFields: ["createdAt", "updatedAt"], filterFields: [] } as const;

/** The kinds the stand-in reads so far, by their name in the path. */
export const recordKinds: Readonly<Record<RecordKind, RecordKindRules>> = {
  customer: {
    type: "Customer",
    ...masterListing,
    fields: fieldsOf(customerSchema),
    searchFields: ["customerName", "gstNumber"],
    readPermissions: ["database.viewCustomerList", "enquiry.view"],
  },
  "contact-person": {
    type: "ContactPerson",
    ...masterListing,
    fields: fieldsOf(contactPersonSchema),
    searchFields: ["firstName", "lastName", "email"],
    readPermissions: ["database.viewCPList", "enquiry.view"],
    scope: { key: "customerId", field: "company" },
  },
  supplier: {
    type: "Supplier",
    ...masterListing,
    fields: fieldsOf(supplierSchema),
    searchFields: ["name", "gstNumber"],
    readPermissions: ["database.viewSupplierList", "inventory.viewInventory", "procurement.addToCart"],
  },
  "supplier-contact-person": {
    type: "SupplierContactPerson",
    ...masterListing,
    fields: fieldsOf(supplierContactPersonSchema),
    searchFields: ["name", "email"],
    readPermissions: ["database.viewSupplierList", "procurement.addToCart"],
    scope: { key: "supplierId", field: "supplier" },
  },
  "product-head": {
    type: "ProductHead",
    ...masterListing,
    fields: fieldsOf(productHeadSchema),
    searchFields: ["name", "externalDisplayHead"],
    readPermissions: ["database.viewProductHeadList", "enquiry.view", "inventory.viewInventory", "procurement.addToCart"],
  },
  "product-code": {
    type: "ProductCode",
    ...masterListing,
    fields: fieldsOf(productCodeSchema),
    searchFields: ["name"],
    readPermissions: ["database.viewProductCodeList", "enquiry.view", "inventory.viewInventory", "procurement.addToCart"],
    scope: { key: "headId", field: "head" },
  },
  "product-unit": {
    type: "ProductUnit",
    ...masterListing,
    fields: fieldsOf(productUnitSchema),
    searchFields: ["name", "shortform"],
    readPermissions: [],
  },
  make: {
    type: "Make",
    ...masterListing,
    fields: fieldsOf(makeSchema),
    searchFields: ["name"],
    readPermissions: [],
    // The make selector of a line offers and keeps only the makes of the line's head.
    relatedScope: { key: "productHead", matches: makesOfHead },
  },
  // Sales: the charge types of documents and the enquiry drafts.
  "additional-charge": {
    type: "AdditionalCharge",
    ...masterListing,
    fields: fieldsOf(additionalChargeSchema),
    searchFields: ["title"],
    readPermissions: [],
    viewTakesQuery: true,
  },
  "enquiry-draft": {
    type: "EnquiryDraft",
    ...masterListing,
    fields: fieldsOf(enquiryDraftSchema),
    searchFields: [],
    readPermissions: ["enquiry.add"],
    companions: enquiryDraftCompanions,
    idReadCompanions: enquiryDraftViewCompanions,
  },
  "enquiry-folder": {
    type: "EnquiryFolder",
    ...masterListing,
    fields: fieldsOf(enquiryFolderSchema),
    searchFields: ["name", "description"],
    readPermissions: ["enquiry.view"],
  },
  enquiry: {
    type: "Enquiry",
    fields: fieldsOf(enquirySchema),
    searchFields: ["enquiryNo"],
    readPermissions: ["enquiry.view"],
    sortFields: recordSortKeys,
    filterFields: Object.keys(recordViewFilters.shape),
    idReadCompanions: enquiryViewCompanions,
    // The bank lists enquiries populated, filtered and sorted by its own keys.
    populateCompanions: enquiryViewCompanions,
    indexFilter: enquiryFilter,
    sortValue: enquirySortValue,
  },
  godown: { type: "Godown", ...masterListing, fields: fieldsOf(godownSchema), searchFields: ["name"], readPermissions: warehouseReaders },
  room: { type: "Room", ...masterListing, fields: fieldsOf(roomSchema), searchFields: ["name"], readPermissions: warehouseReaders },
  rack: { type: "Rack", ...masterListing, fields: fieldsOf(rackSchema), searchFields: ["name"], readPermissions: warehouseReaders },
};
