export type HelpSection = { heading?: string; body: string | string[] };
export type HelpTopic = {
  title: string;
  summary: string;
  sections: HelpSection[];
  example?: { title?: string; lines: string[] };
  footnote?: string;
};

/** The help topics that `InfoIcon` opens, by id. */
export const helpTopics: Readonly<Record<string, HelpTopic>> = {
  "external-display-head": {
    title: "External Display Name",
    summary:
      "The customer-facing category name shown on quotations, order PDFs, and emails. Use this when your internal category name is too technical or uses internal codes.",
    sections: [
      { heading: "Where it shows", body: ["Quotation and order PDFs", "Quotation and follow-up emails"] },
      { heading: "When it is empty", body: "Documents fall back to the product head's own name." },
    ],
    example: { lines: ["Internal name: MSP-ERW-GRP", "Display name: Mild Steel Pipes"] },
  },
  "comp-leave-expiry": {
    title: "Compensatory Leave Expiry",
    summary: "Controls how long an earned comp-off stays usable before it expires.",
    sections: [
      { body: "A comp-off is earned by working on a holiday or a weekend. It counts from the day it was credited." },
      { heading: "After expiry", body: "An expired comp-off can no longer be applied and shows as Expired in the ledger." },
    ],
    example: { lines: ["Expiry: 30 days", "Worked on 26 Jan → usable until 25 Feb"] },
  },
  "manual-attendance-mode": {
    title: "Manual Attendance Mode",
    summary: "Switches off the auto-present feature. Every working day must be marked explicitly.",
    sections: [
      { body: "With the mode off, working days without an entry count as present." },
      { heading: "With the mode on", body: ["Unmarked days stay unmarked", "Salary reports treat unmarked days as absent until marked"] },
    ],
  },
  "working-days": {
    title: "Working Days",
    summary: "The days of the week that count toward salary and attendance. Everything else is treated as a weekend.",
    sections: [
      { body: "Attendance is expected only on working days; weekends are never counted as absences." },
      { heading: "Salary", body: "Per-day salary is the monthly salary divided by the working days of the month." },
    ],
    example: { lines: ["Working days: Monday to Saturday", "Sunday is a weekend"] },
  },
  "salary-disbursement-day": {
    title: "Salary Disbursement Day",
    summary: "The day of each month on which this employee's salary appears as 'payable' in the ledger.",
    sections: [
      { body: "Until that day the month's salary is shown as accruing." },
      { heading: "Short months", body: "A day beyond the month's end falls on its last day." },
    ],
    example: { lines: ["Disbursement day: 31", "February salary is payable on 28 Feb (29 in a leap year)"] },
  },
  "leave-allowance": {
    title: "Per-User Leave Allowance",
    summary: "How many days of each paid leave type this employee gets per month before leaves become unpaid.",
    sections: [
      { body: "Each paid leave type has its own monthly allowance." },
      { heading: "Beyond the allowance", body: "Further leave days of that type are counted as unpaid." },
    ],
    example: { lines: ["Casual leave: 1 day per month", "A second casual leave in March is unpaid"] },
  },
  "expense-edit-window": {
    title: "Expense Edit Window",
    summary: "Limits how far back an employee can submit or edit a travel entry / voucher.",
    sections: [
      { body: "Entries older than the window can no longer be added or changed by the employee." },
      { heading: "Approvers", body: "Approvers may still review entries inside and outside the window." },
    ],
    example: { lines: ["Window: 7 days", "On 15 Mar, entries dated 8 Mar or later can be edited"] },
  },
  "travel-start-location": {
    title: "Travel Start Location",
    summary: "Controls whether employees must always begin their travel log from a firm-set location, or can choose freely.",
    sections: [
      { heading: "Fixed", body: "Every travel log starts at the firm's location; distances are measured from there." },
      { heading: "Free", body: "The employee picks where each trip starts." },
    ],
  },
  "firm-email-config": {
    title: "Email Sending Configuration",
    summary: "Controls which email account the app uses when sending quotations, purchase orders, and follow-ups on behalf of users.",
    sections: [
      { body: ["Firm account: every mail goes out from the firm's mailbox", "User account: each user's own connected mailbox is used"] },
      { heading: "Fallback", body: "When a user has no connected mailbox, the firm's account is used." },
    ],
  },
  "firm-quotation-personalisation": {
    title: "Quotation Personalisation",
    summary: "Firm-wide defaults for quotation emails — T&C, recipient, PDF/email subject templates, and body.",
    sections: [
      { body: "These defaults fill the quotation sending form; users can still change them per quotation." },
      { heading: "Templates", body: "Subjects may use placeholders such as the quotation number and the customer's name." },
    ],
    example: { lines: ["Subject: Quotation {{quotationNo}} — {{customerName}}"] },
  },
  "firm-customer-followup": {
    title: "Customer Follow-up",
    summary: "Firm-wide defaults for the reminder email sent to customers whose quotation is out but hasn't returned a PO yet.",
    sections: [
      { body: "Follow-ups are listed on the customer follow-up page once a quotation has waited long enough." },
      { heading: "Content", body: "The subject and body set here are used for every follow-up unless changed before sending." },
    ],
  },
  "notification-modes": {
    title: "Notification Modes",
    summary: "Pick how loudly each notification category interrupts you. Applies only to you.",
    sections: [{ body: ["Silent: listed in the notification centre only", "Normal: a toast in the app", "Loud: a toast and a system notification"] }],
    footnote: "Other users keep their own settings.",
  },
  "assembly-cost-tab": {
    title: "Assembly Cost",
    summary: "Shows the estimated manufacturing cost of this product based on the assembly recipe you've defined.",
    sections: [
      { body: "The cost adds up each component's quantity times its latest purchase rate." },
      { heading: "Missing rates", body: "A component without a purchase rate is counted at zero and marked." },
    ],
    example: { lines: ["2 × Pipe at ₹450 = ₹900", "4 × Elbow at ₹35 = ₹140", "Assembly cost: ₹1,040"] },
  },
  "petrol-rate-frozen": {
    title: "Why the Rate Is Frozen",
    summary: "Each travel entry stores the petrol rate that was active when it was submitted — not the current rate.",
    sections: [
      { body: "Changing the petrol rate affects only entries submitted after the change." },
      { heading: "Why", body: "Reimbursements already claimed must not change when the rate is revised." },
    ],
    example: { lines: ["Entry on 1 Mar at ₹102/l", "Rate revised to ₹105/l on 10 Mar", "The 1 Mar entry stays at ₹102/l"] },
  },
  "qno-prefix": {
    title: "Quotation Number — Prefix",
    summary: "A date-based prefix that lets the reader see at a glance when the quotation was issued.",
    sections: [
      { body: "The prefix is built in the pattern you choose from the date the quotation is sent, not the date of the enquiry or of its draft." },
      {
        heading: "Financial year",
        body: "The FY patterns follow the April-to-March year: on 10 March 2026 FY-YY-YY gives FY-25-26, from 1 April FY-26-27.",
      },
      { heading: "No prefix", body: "Choose None to start the number with the base counter." },
    ],
    example: { lines: ["Pattern: YYYY", "Sent on 24 April 2026 → 2026-10234-R01"] },
  },
  "qno-padding": {
    title: "Quotation Number — Number Padding",
    summary: "How many digits the base counter is padded to with leading zeros.",
    sections: [{ body: "Padding never cuts a number: a counter longer than the padding shows in full." }],
    example: { lines: ["Padding 4: 7 → 0007", "Padding 4: 12345 → 12345"] },
  },
  "qno-suffix": {
    title: "Quotation Number — Revision Suffix",
    summary:
      "The per-enquiry revision marker. Every new quotation for the same enquiry bumps the revision, so a customer can tell 'Revision 3' from the original offer.",
    sections: [
      { body: "The first send of an enquiry already carries revision 1 (R01, R1, RA or A)." },
      { heading: "Revisions", body: "Re-sending an enquiry keeps its base number and raises the revision by one." },
    ],
    example: { lines: ["First send: 2026-10234-R01", "Third send: 2026-10234-R03"] },
  },
  "qno-joiner": {
    title: "Quotation Number — Joiner",
    summary: "The separator placed between prefix, base number, and suffix.",
    sections: [{ body: "Choose a dash, a slash, a space or no separator at all. A part that is empty brings no joiner with it." }],
    example: { lines: ["Joiner '/': 2026/10234/R01", "Joiner '-': 2026-10234-R01", "No prefix: 10234-R01"] },
  },
  "qno-preview": {
    title: "Preview — What Am I Looking At?",
    summary: "The previewed number is a peek of what the next fresh send would use. It is NOT reserved or committed.",
    sections: [
      {
        body: "The counter moves only at the moment of Send Immediately, before the mail leaves; two sends at the same moment get consecutive numbers.",
      },
      { heading: "Someone else first", body: "If someone else sends a quotation first, your next send takes the following number." },
      { heading: "Revisions", body: "Resending an existing quotation keeps its base number and changes only the suffix." },
    ],
  },
  "logo-layout-scale": {
    title: "Logo Scale",
    summary: "Shrinks the logo inside its fixed header slot. 100 = full size; 0 hides the logo completely.",
    sections: [{ body: "The logo keeps its proportions; only its size within the slot changes." }],
    example: { lines: ["Scale 50: the logo takes half of the slot"] },
  },
  "logo-layout-left": {
    title: "Logo Left Offset",
    summary: "Nudges the logo horizontally relative to its default position, measured in PDF points (≈ 0.35 mm each).",
    sections: [{ body: "Positive values move the logo right, negative values left." }],
    example: { lines: ["Offset 10 → about 3.5 mm to the right"] },
  },
  "logo-layout-top": {
    title: "Logo Top Offset",
    summary: "Nudges the logo vertically relative to its default position, measured in PDF points.",
    sections: [{ body: "Positive values move the logo down, negative values up." }],
  },
  "qno-reset": {
    title: "Reset Numbering",
    summary: "Sets the universal counter to any value you choose. The next fresh enquiry's base number will be value + 1.",
    sections: [
      { body: "Only the counter changes: documents that already carry a number keep it." },
      { heading: "Care", body: "Setting the counter below a used number can issue that number again." },
    ],
    example: { lines: ["Reset to 100", "Next fresh enquiry → base number 101"] },
    footnote: "Only administrators and the users allowed to manage these settings can reset numbering.",
  },
};
