// Ids of records of the demo firm's seed (seed/demo-firm.json) that the tests name.

// Product units.
export const piece = "65a1c0de0000000000000003";
export const metre = "65a1c0de0000000000000004";
export const kilogram = "65a1c0de0000000000000005";
export const set = "65a1c0de0000000000000006";
// Makes.
export const tataSteel = "65a1c0de0000000000000007";
export const jindal = "65a1c0de0000000000000008";
export const supreme = "65a1c0de0000000000000009";
export const kirloskar = "65a1c0de000000000000000a";
// Product heads and codes.
export const msPipes = "65a1c0de000000000000000b";
export const pvcFittings = "65a1c0de000000000000000c";
export const pumps = "65a1c0de000000000000000d";
export const msp25 = "65a1c0de0000000000000019";
export const pvcElbow = "65a1c0de000000000000001b";
// Customers, suppliers and their contact persons.
export const aarav = "65a1c0de000000000000000e";
export const coastal = "65a1c0de0000000000000010";
export const deccan = "65a1c0de0000000000000011";
export const aaravContact = "65a1c0de0000000000000016";
export const deccanContact = "65a1c0de0000000000000018";
// Enquiries, one in each state, and what hangs on them.
export const pendingEnquiry = "65a1c0de0000000000000e01";
export const submittedEnquiry = "65a1c0de0000000000000e02";
export const lostEnquiry = "65a1c0de0000000000000e03";
export const regretEnquiry = "65a1c0de0000000000000e04";
export const poArrivedEnquiry = "65a1c0de0000000000000e05";
export const queuedEnquiry = "65a1c0de0000000000000e06";
export const customerPoFile = "65a1c0de0000000000000e21";
// Godowns, rooms and racks.
export const mainGodown = "65a1c0de00000000000000d1";
export const emptyGodown = "65a1c0de00000000000000d2";
export const roomA = "65a1c0de00000000000000d3";
export const roomB = "65a1c0de00000000000000d4";
export const rackA1 = "65a1c0de00000000000000d5";
// Enquiry forms: a second contact person and past sales orders that rates are predicted from.
export const bharat = "65a1c0de000000000000000f";
export const bharatContact = "65a1c0de0000000000000017";
export const bharatSecondContact = "65a1c0de0000000000007a21";
export const pvcTee = "65a1c0de000000000000001c";
export const pumpCode = "65a1c0de000000000000001d";
export const aaravLastOrder = "65a1c0de0000000000007a01";
/** Its one line, 80 of MSP-25NB-HEAVY of Tata Steel, stored as all delivered before entries were kept. */
export const aaravLastLine = "65a1c0de0000000000007a11";
export const bharatOlderOrder = "65a1c0de0000000000007a02";
export const bharatRateContract = "65a1c0de0000000000007a03";
export const draftOfAarav = "65a1c0de00000000000d0001";
export const adminUser = "65a1c0de0000000000000013";
export const salesUser = "65a1c0de0000000000000014";
// The firm's mail account that the sending policy allows for every use case.
export const firmMailAccount = "65a1c0de0000000000005e01";
// The stored PDF of the submitted enquiry's delivered quotation.
export const deliveredQuotation = "65a1c0de0000000000000e44";
export const deliveredQuotationPdf = "65a1c0de0000000000006f01";
// Pricing analytics: an order of another customer with two PO files, stock arrivals, a sourcing
// event of the pending enquiry's line with a quoting and a declining supplier, and assembly costs.
export const msp50 = "65a1c0de000000000000001a";
export const coastalOrder = "65a1c0de0000000000006a01";
export const coastalPoFile = "65a1c0de0000000000006a21";
export const coastalPoAnnexure = "65a1c0de0000000000006a22";
export const analyticsEvent = "65a1c0de0000000000006c01";
export const deccanInvitation = "65a1c0de0000000000006c21";
export const easternInvitation = "65a1c0de0000000000006c22";
export const pendingEnquiryLine = "65a1c0de0000000000000e11";
// The enquiry bank: folders and an enquiry filed in one, with a quotation number.
export const highPriorityFolder = "65a1c0de0000000000000f01";
export const quarterFolder = "65a1c0de0000000000000f02";
export const filedEnquiry = "65a1c0de0000000000000e07";
// Sourcing: a supplier of MS Pipes with two contact persons.
export const westernTube = "65a1c0de0000000000007c01";
export const westernTubeSales = "65a1c0de0000000000007c02";
export const westernTubePurchase = "65a1c0de0000000000007c03";
// The procurement walk: a pending enquiry of two MS Pipes lines of any make, so both Deccan and Western Tube supply them.
export const twoLinePipesEnquiry = "65a1c0de0000000000000e08";

// Sales orders list: a pending order with one line delivered 3 of 5, a fully delivered one,
// one with charges and a soft-deleted one, all of Bharat Infra Projects.
export const partlyDeliveredOrder = "65a1c0de0000000000007b01";
export const partlyDeliveredLine = "65a1c0de0000000000007b11";
export const fullyDeliveredOrder = "65a1c0de0000000000007b02";
export const chargedOrder = "65a1c0de0000000000007b03";
export const softDeletedOrder = "65a1c0de0000000000007b04";

// Dispatch mails: approved deliveries without a receipt (on the partly and the fully delivered order),
// and a delivery and a return of the soft-deleted order, which never wait for one.
export const partlyDeliveredEntry = "65a1c0de0000000000007d01";
export const fullyDeliveredEntry = "65a1c0de0000000000007d02";
export const deletedOrderDelivery = "65a1c0de0000000000007d03";
export const deletedOrderReturn = "65a1c0de0000000000007d04";
// The dispatch desk: a pending and a rejected delivery of the Coastal order, a dispatcher who
// only follows pending deliveries, and two deleted entries in the audit trail.
export const coastalPendingDelivery = "65a1c0de0000000000009d01";
export const coastalRejectedDelivery = "65a1c0de0000000000009d02";
export const deletedPendingLog = "65a1c0de0000000000009d21";
export const deletedReturnLog = "65a1c0de0000000000009d22";
// Dispatch: racks and the stock ledger (PVC-TEE-2IN held at rack A-2 only, MSP-25NB-HEAVY at
// and B-1, PVC-ELB-90-1IN of Supreme at A-3; the seeded arrivals went into A-2), an order
// of a pump named in two makes, and a storekeeper whose rack scope is A-1 alone.
export const rackA2 = "65a1c0de00000000000000d6";
export const rackA3 = "65a1c0de00000000000000d7";
export const rackB1 = "65a1c0de00000000000000d8";
export const coastalTeeLine = "65a1c0de0000000000006a12";
export const partlyDeliveredSecondLine = "65a1c0de0000000000007b12";
export const twoMakeOrder = "65a1c0de0000000000009a01";
export const twoMakeLine = "65a1c0de0000000000009a11";
// Vendor follow-up: a released RFQ of MS Pipes mailed to Konkan Pipe Works (one line) and Malwa
// Tube Mills (two lines), suppliers of no other record, both RFQ mails sent with their PDFs and
// neither vendor quoted yet.
export const konkanPipe = "65a1c0de0000000000009f51";
export const malwaTube = "65a1c0de0000000000009f52";
export const konkanContact = "65a1c0de0000000000009f53";
export const malwaContact = "65a1c0de0000000000009f54";
export const followUpEvent = "65a1c0de0000000000009f01";
export const followUpKonkanInvitation = "65a1c0de0000000000009f21";
export const followUpMalwaInvitation = "65a1c0de0000000000009f22";
export const followUpKonkanRfqMail = "65a1c0de0000000000009f31";
export const followUpMalwaRfqMail = "65a1c0de0000000000009f32";
