import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  aarav,
  aaravContact,
  aaravLastOrder,
  adminUser,
  bharat,
  bharatContact,
  bharatRateContract,
  bharatSecondContact,
  customerPoFile,
  draftOfAarav,
  jindal,
  kilogram,
  metre,
  msp25,
  msPipes,
  pendingEnquiry,
  piece,
  poArrivedEnquiry,
  pumpCode,
  pvcElbow,
  pvcFittings,
  queuedEnquiry,
  salesUser,
  submittedEnquiry,
  supreme,
  tataSteel,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";
import { enquiryRead } from "@vornhal/model/records/enquiryRecords";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const add = "/api/v1/records/enquiry/add";
const edit = "/api/v1/records/enquiry/edit";
const copy = "/api/v1/records/enquiry/copy";
const updateDraft = "/api/v1/records/enquiry-draft/update";
const convertDraft = "/api/v1/records/enquiry-draft/convert";
const predictRate = "/api/v1/product-analytics/predict-rate";

type Line = Record<string, unknown>;

const line = (overrides: Line = {}): Line => ({
  productCategory: msPipes,
  idOfProductCode: msp25,
  unit: metre,
  quantity: 10,
  pricePerUnit: 450,
  hsnCode: 7306,
  discountInPercentage: 0,
  taxRateInPercentage: 18,
  description: "<p>Heavy class.</p>",
  make: [tataSteel],
  ...overrides,
});

const form = (overrides: Record<string, unknown> = {}) => ({
  idOfCustomer: aarav,
  idOfContactPerson: aaravContact,
  dateOfEnquiry: 1_794_000_000_000,
  enquiryNo: "ENQ-7",
  modeOfEnquiry: "Mail",
  currentStatus: "pending",
  attachments: [],
  products: [line(), line({ productCategory: pvcFittings, idOfProductCode: pvcElbow, unit: piece, make: [supreme], quantity: 3 })],
  ...overrides,
});

/** Edit lines carry the nine stored keys only. */
const editLine = ({ productCategory: _head, ...rest }: Line) => rest;
const enquiryCount = () => store().findAll("Enquiry", () => true).length;
const logsOf = (id: string) => store().findAll("EnquiryEditLogs", (log) => log.enquiryId === id);

describe("adding an enquiry", () => {
  it("stores a pending first version by the signed-in user, read back in the populated view shape", async () => {
    const reply = await asSales(add, { ...form(), createdBy: adminUser, currentStatus: "poArrived", currentVersion: 9 });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "Enquiry saved successfully");
    const stored = store().get("Enquiry", reply.json.data._id)!;
    assert.deepEqual([stored.createdBy, stored.currentStatus, stored.currentVersion, stored.isQueued], [salesUser, "pending", 1, false]);
    assert.ok((stored.products as Line[]).every((stored) => /^[0-9a-f]{24}$/.test(String(stored._id)) && !("productCategory" in stored)));

    const view = (await asSales("/api/v1/records/enquiry/view", { type: "id", value: stored._id, neededFields: "" })).json.data;
    assert.equal(view.nameOfCustomer, "Aarav Engineering Works");
    assert.equal(view.customerDetails.gstNumber, "27AABCA1234F1Z5");
    assert.equal(view.nameOfContactPerson, "Mr. Vikram Joshi");
    assert.equal(view.cpDetails.post, "Purchase Manager");
    assert.equal(view.nameOfCreatedBy, "Sneha Kulkarni");
    assert.deepEqual(
      view.products.map((read: Line) => [
        read.idOfProductHead,
        read.nameOfProductHead,
        read.nameOfProductCode,
        read.shortformOfUnit,
        (read.makeDetails as Line[]).map((make) => make.name),
      ]),
      [
        [msPipes, "MS Pipes", "MSP-25NB-HEAVY", "m", ["Tata Steel"]],
        [pvcFittings, "PVC Fittings", "PVC-ELB-90-1IN", "pc", ["Supreme"]],
      ],
    );
  });

  it("answers every seeded enquiry by id in the shared read shape", async () => {
    store().update("Enquiry", poArrivedEnquiry, { attachments: [customerPoFile] });
    for (const id of [pendingEnquiry, submittedEnquiry, poArrivedEnquiry, queuedEnquiry]) {
      const view = (await asAdmin("/api/v1/records/enquiry/view", { type: "id", value: id })).json.data;
      const parsed = enquiryRead.safeParse(view);
      assert.ok(parsed.success, `${id}: ${JSON.stringify(parsed.error?.issues)}`);
    }
    const arrived = (await asAdmin("/api/v1/records/enquiry/view", { type: "id", value: poArrivedEnquiry })).json.data;
    assert.equal(arrived.po.nameOfPoUploadedBy, "Firm Administrator");
    assert.match(arrived.attachments[0].filename, /\S/);
    assert.match(String((await asAdmin("/api/v1/records/enquiry/view", { type: "id", value: submittedEnquiry })).json.data.quotationNoShort), /101/);
    // Index reads stay plain.
    const page = await asAdmin("/api/v1/records/enquiry/view", { type: "index", index: { start: 0, end: 1 } });
    assert.equal(page.json.data[0].nameOfCustomer, undefined);
  });

  it("refuses what the firm's records do not allow, naming the line, and stores nothing", async () => {
    const cases: Array<[string, Record<string, unknown>, RegExp]> = [
      [
        "a unit the code does not allow",
        form({ products: [line(), line({ unit: kilogram })] }),
        /^Product 2: The unit is not allowed for product code MSP-25NB-HEAVY\.$/,
      ],
      ["quantity 0", form({ products: [line(), line({ quantity: 0 })] }), /^Product 2: Quantity must be > 0\.$/],
      ["a negative unit price", form({ products: [line({ pricePerUnit: -1 })] }), /^Product 1: Unit price cannot be negative\.$/],
      ["a code of another head", form({ products: [line({ productCategory: pvcFittings })] }), /^Product 1: The product code does not belong/],
      [
        "a make the head does not allow",
        form({ products: [line({ make: [jindal, supreme] })] }),
        /^Product 1: Make Supreme is not allowed for MS Pipes\.$/,
      ],
      ["a contact person of another customer", form({ idOfContactPerson: bharatContact }), /contact person does not belong to this customer/],
      ["a malformed code", form({ products: [line(), line({ idOfProductCode: "nope" })] }), /^Product 2: idOfProductCode: Invalid ObjectId$/],
      ["no date", form({ dateOfEnquiry: undefined }), /^dateOfEnquiry: /],
    ];
    const before = enquiryCount();
    for (const [label, body, message] of cases) {
      const reply = await asSales(add, body);
      assert.equal(reply.status, 400, label);
      assert.match(reply.json.message, message, label);
    }
    assert.equal(enquiryCount(), before);
  });

  it("is refused to a user without the right to add enquiries", async () => {
    const { token } = await standIn.fx.session("clerk");
    assert.equal((await standIn.fx.post(add, form(), { sessiontoken: token })).status, 403);
  });
});

describe("editing an enquiry", () => {
  it("takes the data as the whole new state: a new version, an edit-log entry, the lines in the sent order, the folder cleared", async () => {
    const folder = store().insert("EnquiryFolder", {
      firmId: store().get("Enquiry", pendingEnquiry)!.firmId,
      name: "Tenders",
      description: "",
      color: "#aa3300",
    });
    store().update("Enquiry", pendingEnquiry, { idOfEnquiryFolder: folder._id });
    const withFolder = (await asSales("/api/v1/records/enquiry/view", { type: "id", value: pendingEnquiry })).json.data;
    assert.deepEqual([withFolder.nameOfEnquiryFolder, withFolder.colorOfEnquiryFolder], ["Tenders", "#aa3300"]);

    const pipeLineId = (store().get("Enquiry", pendingEnquiry)!.products as Line[]).find((old) => old.idOfProductCode === msp25)!._id;
    const [first, second] = form().products as [Line, Line];
    const newEnquiryData = { ...form(), createdBy: salesUser, currentVersion: 1, products: [second, first].map(editLine) };
    const reply = await asSales(edit, { _id: pendingEnquiry, newEnquiryData });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "Enquiry updated successfully");

    const stored = store().get("Enquiry", pendingEnquiry)!;
    assert.equal(stored.idOfEnquiryFolder, undefined);
    assert.deepEqual(
      (stored.products as Line[]).map((saved) => saved.idOfProductCode),
      [pvcElbow, msp25],
    );
    // The line of a code the enquiry already had keeps its identifier, so what names it still finds it.
    const [elbowLine, pipeLine] = stored.products as Line[];
    assert.equal(pipeLine!._id, pipeLineId);
    assert.equal(typeof elbowLine!._id, "string");
    assert.notEqual(elbowLine!._id, pipeLine!._id);
    assert.deepEqual([stored.currentVersion, stored.createdBy, stored.updatedBy, stored.enquiryNo], [2, adminUser, salesUser, "ENQ-7"]);
    const [log] = logsOf(pendingEnquiry);
    assert.equal(log?.version, 1);
    assert.equal((log?.oldSnapshot as Line).enquiryNo, "1001");
    assert.equal((log?.newSnapshot as Line).enquiryNo, "ENQ-7");
  });

  it("moves a revised submitted enquiry, or a poArrived one edited with the right, back to pending", async () => {
    for (const id of [submittedEnquiry, poArrivedEnquiry]) {
      const { idOfCustomer, idOfContactPerson } = store().get("Enquiry", id)!;
      const products =
        id === submittedEnquiry ? [line({ productCategory: pvcFittings, idOfProductCode: pvcElbow, unit: piece, make: [supreme] })] : [line()];
      const reply = await asAdmin(edit, { _id: id, newEnquiryData: form({ idOfCustomer, idOfContactPerson, products: products.map(editLine) }) });
      assert.equal(reply.status, 200, id);
      assert.equal(store().get("Enquiry", id)!.currentStatus, "pending", id);
    }
  });

  it("refuses a poArrived edit without the right, any edit while queued (the administrator's too), and a unit the code does not allow", async () => {
    const bharatForm = form({ idOfCustomer: bharat, idOfContactPerson: bharatSecondContact, products: [editLine(line())] });
    const aaravForm = form({ products: [editLine(line())] });
    const cases: Array<[string, typeof asAdmin, string, Record<string, unknown>, number, RegExp]> = [
      ["poArrived as sales", asSales, poArrivedEnquiry, aaravForm, 403, /purchase order of this enquiry has arrived/],
      ["queued as the administrator", asAdmin, queuedEnquiry, bharatForm, 409, /Unqueue it first/],
      [
        "a unit the code does not allow",
        asAdmin,
        pendingEnquiry,
        form({ products: [editLine(line({ unit: piece }))] }),
        400,
        /^Product 1: The unit is not allowed/,
      ],
    ];
    for (const [label, as, id, newEnquiryData, status, message] of cases) {
      const before = store().get("Enquiry", id)!;
      const reply = await as(edit, { _id: id, newEnquiryData });
      assert.equal(reply.status, status, label);
      assert.match(reply.json.message, message, label);
      assert.deepEqual(store().get("Enquiry", id), before, label);
      assert.equal(logsOf(id).filter((log) => log.version === before.currentVersion).length, 0, label);
    }
  });
});

describe("copying", () => {
  it("reads an enquiry, or with ref order the sales order, in the shape the form loads", async () => {
    const order = await asSales(copy, { _id: aaravLastOrder, ref: "order" });
    assert.equal(order.status, 200);
    assert.equal(order.json.data._id, aaravLastOrder);
    assert.equal(order.json.data.nameOfContactPerson, "Mr. Vikram Joshi");
    assert.equal(order.json.data.products[0].idOfProductHead, msPipes);
    assert.equal(order.json.data.firmId, undefined);

    const enquiry = await asSales(copy, { _id: submittedEnquiry, ref: "anything" });
    assert.equal(enquiry.json.data.nameOfCustomer, "Bharat Infra Projects");
    // An enquiry id read as an order is not found, and the other way round.
    assert.equal((await asSales(copy, { _id: submittedEnquiry, ref: "order" })).status, 404);
    assert.equal((await asSales(copy, { _id: aaravLastOrder })).status, 404);
  });
});

describe("continuing a draft", () => {
  it("reads the draft with its lines' heads, saves the form's values as the whole draft and converts the stored draft", async () => {
    const read = (await asSales("/api/v1/records/enquiry-draft/view", { type: "id", value: draftOfAarav })).json.data;
    assert.equal(read.nameOfCustomer, "Aarav Engineering Works");
    assert.deepEqual([read.products[0].idOfProductHead, read.products[0].nameOfProductCode], [msPipes, "MSP-25NB-HEAVY"]);

    const refused = await asSales(convertDraft, { _id: draftOfAarav });
    assert.equal(refused.status, 400);
    assert.equal(refused.json.message, "Date of Enquiry is required.");

    const saved = await asSales(updateDraft, {
      _id: draftOfAarav,
      ...form({ idOfEnquiryFolder: "", enquiryNo: "D-1" }),
      products: [line(), line({ productCategory: pvcFittings, idOfProductCode: "", unit: "", make: [], quantity: 0 })],
    });
    assert.equal(saved.status, 200);
    assert.equal(saved.json.message, "Draft updated successfully");
    const halfLine = await asSales(convertDraft, { _id: draftOfAarav });
    assert.equal(halfLine.json.message, "Product 2: Code is required.");
    const reread = (await asSales("/api/v1/records/enquiry-draft/view", { type: "id", value: draftOfAarav })).json.data;
    assert.equal(reread.products[1].idOfProductHead, pvcFittings, "a line with only a head keeps it");

    await asSales(updateDraft, { _id: draftOfAarav, ...form({ enquiryNo: "D-2", products: [line()] }) });
    const converted = await asSales(convertDraft, { _id: draftOfAarav, enquiryNo: "ignored" });
    assert.equal(converted.status, 200);
    assert.equal(converted.json.message, "Enquiry created successfully");
    const enquiry = store().get("Enquiry", converted.json.data._id)!;
    assert.deepEqual([enquiry.enquiryNo, enquiry.currentStatus, enquiry.createdBy], ["D-2", "pending", salesUser]);
    assert.equal(store().get("EnquiryDraft", draftOfAarav), undefined);
  });

  it("refuses a stored draft whose unit the code does not allow, and keeps the draft", async () => {
    const draft = store().get("EnquiryDraft", draftOfAarav)!;
    store().update("EnquiryDraft", draftOfAarav, {
      dateOfEnquiry: 1_794_000_000_000,
      products: [{ ...(draft.products as Line[])[0], unit: kilogram }],
    });
    const reply = await asSales(convertDraft, { _id: draftOfAarav });
    assert.equal(reply.status, 400);
    assert.match(reply.json.message, /^Product 1: The unit is not allowed/);
    assert.ok(store().get("EnquiryDraft", draftOfAarav));
  });

  it("refuses a draft that names another firm's records", async () => {
    const reply = await asSales(updateDraft, { _id: draftOfAarav, idOfCustomer: "65a1c0de00000000000000ff", products: [] });
    assert.equal(reply.status, 400);
    assert.match(reply.json.message, /Unknown customer/);
  });
});

describe("rate prediction", () => {
  it("answers from the customer's past orders of the code, a rate contract first", async () => {
    const cases: Array<[string, Record<string, unknown>, number, string, string | undefined]> = [
      ["a rate contract", { productCodeId: pvcElbow, customerId: bharat, makeId: supreme, quantity: 50 }, 35.255, "contract", "BIP/RC/2026/014"],
      ["the latest order", { productCodeId: msp25, customerId: aarav, contactPersonId: aaravContact }, 440, "lastOrder", "AEW/PO/2026/118"],
      ["no order of that code", { productCodeId: pumpCode, customerId: aarav }, 0, "none", undefined],
      ["no customer", { productCodeId: pvcElbow, customerId: "" }, 0, "none", undefined],
    ];
    for (const [label, body, rate, basis, poNumber] of cases) {
      const reply = await asSales(predictRate, body);
      assert.equal(reply.status, 200, label);
      assert.deepEqual([reply.json.data.rate, reply.json.data.basis, reply.json.data.reference?.poNumber], [rate, basis, poNumber], label);
    }
    const contract = (await asSales(predictRate, { productCodeId: pvcElbow, customerId: bharat })).json.data.reference;
    assert.deepEqual([contract.orderId, contract.poDocumentIds], [bharatRateContract, [customerPoFile]]);
  });

  it("refuses a malformed or unknown code", async () => {
    assert.equal((await asSales(predictRate, { productCodeId: "x" })).status, 400);
    assert.equal((await asSales(predictRate, { productCodeId: "65a1c0de00000000000000ff", customerId: aarav })).status, 404);
  });
});
