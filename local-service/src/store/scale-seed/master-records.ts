import { idRanges, scaleId, isoOf, scaleAnchor, type ScaleContext } from "./scale-context.ts";

// Word lists the generated names are made of. Every name is a different combination, so no two
// generated records of a kind share a name, and none takes a name of the demo firm.

const materials = [
  "GI",
  "SS 304",
  "SS 316",
  "CPVC",
  "HDPE",
  "Brass",
  "Copper",
  "Cast Iron",
  "Aluminium",
  "Ductile Iron",
  "UPVC",
  "Carbon Steel",
  "Forged Steel",
  "Bronze",
  "PPR",
  "Alloy Steel",
  "Galvalume",
  "Duplex Steel",
  "Nickel Alloy",
  "Gunmetal",
  "FRP",
  "ABS",
  "PTFE Lined",
  "Rubber Lined",
  "Mild Steel",
];
const items = [
  "Pipes",
  "Elbows",
  "Tees",
  "Flanges",
  "Gate Valves",
  "Ball Valves",
  "Reducers",
  "Couplings",
  "Bolts",
  "Gaskets",
  "Sheets",
  "Unions",
  "Check Valves",
  "Nipples",
  "Caps",
  "Strainers",
  "Sockets",
  "Bends",
  "Clamps",
  "Hoses",
];
const codeSizes = ["15NB", "20NB", "25NB", "32NB", "40NB", "50NB", "65NB", "80NB", "100NB", "150NB"];
const brandWords = [
  "Apex",
  "Bharat",
  "Crown",
  "Delta",
  "Everest",
  "Falcon",
  "Ganga",
  "Hind",
  "Indus",
  "Jyoti",
  "Kaveri",
  "Lotus",
  "Meru",
  "Narmada",
  "Orion",
  "Prabhat",
  "Sahyadri",
  "Trident",
  "Usha",
  "Vindhya",
];
const brandKinds = ["Metals", "Polymers", "Forge"];
const companyWords = [
  "Aditya",
  "Bhavani",
  "Chetak",
  "Dhruv",
  "Ekta",
  "Gayatri",
  "Hari",
  "Ishan",
  "Jai",
  "Kalyan",
  "Laxmi",
  "Mahalaxmi",
  "Navin",
  "Omkar",
  "Parth",
  "Raghav",
  "Sai",
  "Shree",
  "Tapti",
  "Uday",
  "Vardhman",
  "Yash",
  "Zenith",
  "Amrut",
  "Balaji",
  "Chintamani",
  "Deepak",
  "Gokul",
  "Hanuman",
  "Jagdamba",
  "Kamdhenu",
  "Mangal",
  "Nandi",
  "Pavan",
  "Rudra",
  "Siddhi",
  "Surya",
  "Tulsi",
  "Vaibhav",
  "Vinayak",
];
const companyTrades = [
  "Engineering",
  "Infra",
  "Agro",
  "Chemicals",
  "Textiles",
  "Pharma",
  "Builders",
  "Power",
  "Foods",
  "Plastics",
  "Auto Parts",
  "Paper",
  "Cement",
  "Sugar",
  "Dairy",
  "Steel",
  "Motors",
  "Ceramics",
  "Packaging",
  "Hydraulics",
];
const companyForms = ["Pvt Ltd", "Industries", "Enterprises", "Works", "Corporation", "Projects", "Limited", "& Co"];
const supplierForms = ["Traders", "Suppliers", "Distributors", "Sales Corporation", "Trading Co", "Agencies", "Stockists", "Merchants"];
const firstNames = [
  "Aditi",
  "Amit",
  "Anil",
  "Anjali",
  "Arjun",
  "Deepa",
  "Farhan",
  "Gaurav",
  "Harsh",
  "Isha",
  "Karan",
  "Kavya",
  "Manoj",
  "Nikhil",
  "Pooja",
  "Rahul",
  "Rekha",
  "Sachin",
  "Sanjay",
  "Shweta",
  "Suresh",
  "Tanvi",
  "Varun",
  "Vidya",
  "Yogesh",
];
const lastNames = [
  "Agarwal",
  "Bhat",
  "Chopra",
  "Desai",
  "Gupta",
  "Iyer",
  "Jain",
  "Kapoor",
  "Khan",
  "Menon",
  "Naidu",
  "Pandey",
  "Patel",
  "Rao",
  "Reddy",
  "Saxena",
  "Sharma",
  "Sinha",
  "Thakur",
  "Verma",
];
const posts = ["Purchase Manager", "Project Engineer", "Stores Officer", "Director", "Procurement Head", "Sales", "Accounts"];
const places = [
  { city: "Pune", state: "Maharashtra", stateCode: "27", pin: "411" },
  { city: "Nagpur", state: "Maharashtra", stateCode: "27", pin: "440" },
  { city: "Ahmedabad", state: "Gujarat", stateCode: "24", pin: "380" },
  { city: "Surat", state: "Gujarat", stateCode: "24", pin: "395" },
  { city: "Bengaluru", state: "Karnataka", stateCode: "29", pin: "560" },
  { city: "Chennai", state: "Tamil Nadu", stateCode: "33", pin: "600" },
  { city: "Coimbatore", state: "Tamil Nadu", stateCode: "33", pin: "641" },
  { city: "Hyderabad", state: "Telangana", stateCode: "36", pin: "500" },
  { city: "Jaipur", state: "Rajasthan", stateCode: "08", pin: "302" },
  { city: "Indore", state: "Madhya Pradesh", stateCode: "23", pin: "452" },
  { city: "Lucknow", state: "Uttar Pradesh", stateCode: "09", pin: "226" },
  { city: "Kolkata", state: "West Bengal", stateCode: "19", pin: "700" },
];
const streets = ["MIDC Road", "Industrial Estate", "Ring Road", "Station Road", "GIDC Phase II", "Sector 5", "Link Road", "Old Highway"];
const godownNames = ["Chakan Godown", "Vapi Godown", "Hosur Godown", "Patancheru Godown"];
const taxRates = [5, 12, 18, 18, 18, 28];
const letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

/** Every combination of the lists' words, joined by spaces, in a random order. */
function combinations(ctx: ScaleContext, ...lists: ReadonlyArray<readonly string[]>): string[] {
  let out = [""];
  for (const list of lists) out = out.flatMap((start) => list.map((word) => (start ? `${start} ${word}` : word)));
  return ctx.random.shuffled(out);
}

const initials = (words: string) =>
  words
    .replace(/[^A-Za-z0-9 ]/g, "")
    .split(" ")
    .map((word) => (/^\d/.test(word) ? word : word.slice(0, 2).toUpperCase()))
    .join("");

export interface GeneratedCode {
  readonly _id: string;
  readonly name: string;
  readonly headId: string;
  readonly headName: string;
  readonly unit: string;
  readonly makes: readonly string[];
  readonly hsnCode: number;
  readonly taxRate: number;
  /** A typical price, so that lines of one code stay near each other. */
  readonly price: number;
  /** The racks the code is kept in. */
  readonly racks: readonly GeneratedRack[];
}
export interface GeneratedRack {
  readonly godownId: string;
  readonly roomId: string;
  readonly rackId: string;
}
export interface GeneratedParty {
  readonly _id: string;
  readonly name: string;
  readonly contacts: ReadonlyArray<{ _id: string; name: string; email: string; phoneNumber: string; post: string }>;
}
export interface GeneratedSupplier extends GeneratedParty {
  readonly codes: readonly GeneratedCode[];
  readonly details: { address: Record<string, string>; gstNumber: string };
}
export interface MasterRecords {
  readonly codes: readonly GeneratedCode[];
  readonly customers: readonly GeneratedParty[];
  readonly suppliers: readonly GeneratedSupplier[];
}

export interface MasterSizes {
  readonly heads: number;
  readonly codesPerHead: number;
  readonly customers: number;
  readonly suppliers: number;
  readonly racks: number;
}

function gstNumber(ctx: ScaleContext, stateCode: string): string {
  const letter = () => ctx.random.pick([...letters]);
  return `${stateCode}AA${letter()}${letter()}${letter()}${ctx.random.int(1000, 9999)}${letter()}1Z${ctx.random.int(1, 9)}`;
}

function address(ctx: ScaleContext) {
  const place = ctx.random.pick(places);
  return {
    place,
    address: {
      plotNo: String(ctx.random.int(1, 250)),
      street: ctx.random.pick(streets),
      city: place.city,
      state: place.state,
      country: "India",
      postalCode: `${place.pin}${String(ctx.random.int(1, 99)).padStart(3, "0")}`,
    },
  };
}

const mailName = (name: string) => name.toLowerCase().replace(/[^a-z0-9]+/g, "");

function storePlaces(ctx: ScaleContext, rackCount: number): GeneratedRack[] {
  const racks: GeneratedRack[] = [];
  const roomsPerGodown = 5;
  const racksPerRoom = Math.max(1, Math.ceil(rackCount / (godownNames.length * roomsPerGodown)));
  const created = isoOf(scaleAnchor - 30 * 86_400_000);
  godownNames.forEach((godownName, godownIndex) => {
    const godownId = scaleId(idRanges.godown, godownIndex + 1);
    ctx.add("Godown", { _id: godownId, name: godownName, description: "", createdAt: created, updatedAt: created });
    for (let room = 0; room < roomsPerGodown; room += 1) {
      const roomId = scaleId(idRanges.room, godownIndex * roomsPerGodown + room + 1);
      const roomName = `Bay ${String.fromCharCode(65 + room)}`;
      ctx.add("Room", { _id: roomId, name: roomName, description: "", parentGodown: godownId, createdAt: created, updatedAt: created });
      for (let rack = 0; rack < racksPerRoom && racks.length < rackCount; rack += 1) {
        const rackId = scaleId(idRanges.rack, racks.length + 1);
        ctx.add("Rack", {
          _id: rackId,
          name: `${String.fromCharCode(65 + room)}-${rack + 1}`,
          description: "",
          parentRoom: roomId,
          createdAt: created,
          updatedAt: created,
        });
        racks.push({ godownId, roomId, rackId });
      }
    }
  });
  return racks;
}

/** Product heads with their codes and makes, in the units the demo firm keeps. */
function products(ctx: ScaleContext, sizes: MasterSizes, unitIds: readonly string[], racks: readonly GeneratedRack[]): GeneratedCode[] {
  const makeNames = combinations(ctx, brandWords, brandKinds);
  const makeIds = makeNames.map((_, index) => scaleId(idRanges.make, index + 1));
  const codesOfMake = new Map<string, string[]>(makeIds.map((id) => [id, []]));
  const headNames = combinations(ctx, materials, items).slice(0, sizes.heads);
  const codes: GeneratedCode[] = [];
  const created = isoOf(scaleAnchor - 20 * 86_400_000);
  headNames.forEach((headName, headIndex) => {
    const headId = scaleId(idRanges.head, headIndex + 1);
    const allowedUnit = ctx.random.sample(unitIds, ctx.random.int(1, 2));
    const allowedMakes = ctx.random.sample(makeIds, ctx.random.int(1, 3));
    const hsnCode = ctx.random.int(7300, 8499);
    const taxRate = ctx.random.pick(taxRates);
    ctx.add("ProductHead", {
      _id: headId,
      name: headName,
      externalDisplayHead: "",
      allowedUnit,
      allowedMakes,
      defaultDescription: `<p>${headName}, as per the firm's standard.</p>`,
      defaultHSNcode: hsnCode,
      isHSNcodeSameForAllCodes: true,
      defaultTaxRate: taxRate,
      isTaxRateSameForAllCodes: true,
      attachments: [],
      createdAt: created,
      updatedAt: created,
    });
    const prefix = `${initials(headName)}-${String(headIndex + 1).padStart(3, "0")}`;
    const basePrice = ctx.random.int(20, 2000);
    for (let index = 0; index < sizes.codesPerHead; index += 1) {
      const _id = scaleId(idRanges.code, codes.length + 1);
      const name = `${prefix}-${codeSizes[index % codeSizes.length]}${index >= codeSizes.length ? `-${Math.floor(index / codeSizes.length) + 1}` : ""}`;
      const unit = ctx.random.pick(allowedUnit);
      ctx.add("ProductCode", {
        _id,
        name,
        allowedUnit: [unit],
        attachments: [],
        defaultDescription: "",
        hsnCode,
        defaultTaxRate: taxRate,
        isTaxRateSameAlways: true,
        isHsnSameAlways: true,
        head: headId,
        createdAt: created,
        updatedAt: created,
      });
      for (const makeId of allowedMakes) codesOfMake.get(makeId)!.push(_id);
      codes.push({
        _id,
        name,
        headId,
        headName,
        unit,
        makes: allowedMakes,
        hsnCode,
        taxRate,
        price: basePrice * (index + 1),
        racks: ctx.random.sample(racks, ctx.random.int(2, 6)),
      });
    }
  });
  makeNames.forEach((name, index) => {
    const _id = makeIds[index]!;
    ctx.add("Make", { _id, name, productCodes: codesOfMake.get(_id)!, attachments: [], createdAt: created, updatedAt: created });
  });
  return codes;
}

function contactsOf(ctx: ScaleContext, companyName: string, count: number, range: number, firstNumber: number) {
  return Array.from({ length: count }, (_, index) => {
    const firstName = ctx.random.pick(firstNames);
    const lastName = ctx.random.pick(lastNames);
    return {
      _id: scaleId(range, firstNumber + index),
      salutation: ctx.random.pick(["Mr.", "Ms."]),
      firstName,
      lastName,
      name: `${firstName} ${lastName}`,
      email: `${mailName(firstName)}.${mailName(lastName)}@${mailName(companyName).slice(0, 20)}.example`,
      phoneNumber: `+91 9${ctx.random.int(1000, 9999)} ${ctx.random.int(10000, 99999)}`,
      post: ctx.random.pick(posts),
    };
  });
}

function customers(ctx: ScaleContext, count: number): GeneratedParty[] {
  const names = combinations(ctx, companyWords, companyTrades, companyForms).slice(0, count);
  let contactNumber = 1;
  return names.map((name, index) => {
    const _id = scaleId(idRanges.customer, index + 1);
    const { place, address: at } = address(ctx);
    const created = isoOf(ctx.timeOnDay(ctx.random.int(-30, 400)));
    ctx.add("Customer", {
      _id,
      customerName: name,
      gstNumber: gstNumber(ctx, place.stateCode),
      address: at,
      defaultQuotationTerms: "Prices ex-works. Validity 15 days.",
      defaultInvoiceTerms: "Payment within 30 days.",
      createdAt: created,
      updatedAt: created,
    });
    const contacts = contactsOf(ctx, name, ctx.random.int(1, 3), idRanges.contact, contactNumber);
    contactNumber += contacts.length;
    for (const { name: _name, ...contact } of contacts) {
      ctx.add("ContactPerson", { ...contact, secondaryEmail: "", secondaryPhoneNumber: "", company: _id, createdAt: created, updatedAt: created });
    }
    return { _id, name, contacts };
  });
}

function suppliers(ctx: ScaleContext, count: number, codes: readonly GeneratedCode[]): GeneratedSupplier[] {
  const names = combinations(ctx, brandWords, companyWords, supplierForms).slice(0, count);
  const headIds = [...new Set(codes.map((code) => code.headId))];
  const codesOfHead = new Map<string, GeneratedCode[]>(headIds.map((id) => [id, []]));
  for (const code of codes) codesOfHead.get(code.headId)!.push(code);
  let contactNumber = 1;
  return names.map((name, index) => {
    const _id = scaleId(idRanges.supplier, index + 1);
    const { place, address: at } = address(ctx);
    const heads = ctx.random.sample(headIds, ctx.random.int(2, 5));
    const supplied = heads.flatMap((headId) => codesOfHead.get(headId)!);
    const created = isoOf(ctx.timeOnDay(ctx.random.int(-30, 400)));
    const details = { address: at, gstNumber: gstNumber(ctx, place.stateCode) };
    ctx.add("Supplier", {
      _id,
      name,
      makes: [...new Set(supplied.flatMap((code) => code.makes))],
      productCategory: heads,
      gstNumber: details.gstNumber,
      address: at,
      defaultPOTerms: "Delivery within 10 days.",
      createdAt: created,
      updatedAt: created,
    });
    const contacts = contactsOf(ctx, name, ctx.random.int(1, 2), idRanges.supplierContact, contactNumber);
    contactNumber += contacts.length;
    for (const { firstName: _first, lastName: _last, ...contact } of contacts) {
      ctx.add("SupplierContactPerson", {
        ...contact,
        secondaryEmail: "",
        secondaryPhoneNumber: "",
        supplier: _id,
        createdAt: created,
        updatedAt: created,
      });
    }
    return { _id, name, contacts, codes: supplied, details };
  });
}

/** The firm's places, products and parties. */
export function generateMasterRecords(ctx: ScaleContext, sizes: MasterSizes, unitIds: readonly string[]): MasterRecords {
  const racks = storePlaces(ctx, sizes.racks);
  const codes = products(ctx, sizes, unitIds, racks);
  return { codes, customers: customers(ctx, sizes.customers), suppliers: suppliers(ctx, sizes.suppliers, codes) };
}
