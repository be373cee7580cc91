import { CONTACT_PERSON_KINDS, type ContactPersonKind, type ContactPersonMode } from "./contactPersonKinds";
import { contactPersonBody, contactPersonFormFrom, validateContactPerson, type ContactPersonForm } from "./contactPersonForm";

const OWNER = "65a1c0de0000000000000011";
const person = contactPersonFormFrom({ firstName: "Asha", lastName: "Rao", name: "Asha Rao", email: "asha@firm.example" });

/** What the editor would send for the kind and mode, and what the kind's schema says of it. */
function check(kind: ContactPersonKind, mode: ContactPersonMode, changes: Partial<ContactPersonForm>, owner = OWNER) {
  const rules = CONTACT_PERSON_KINDS[kind];
  const fields = contactPersonBody(rules, mode, { ...person, ...changes });
  const body = mode === "add" ? { ...fields, [rules.owner]: owner } : fields;
  return { body, errors: validateContactPerson(rules, mode, body) };
}

describe("contact-person rules by kind", () => {
  it.each<[ContactPersonKind, ContactPersonMode, Partial<ContactPersonForm>, string, Record<string, string>]>([
    ["customer", "add", { firstName: " ", lastName: "" }, OWNER, { firstName: "First name is required", lastName: "Last name is required" }],
    ["customer", "add", { email: "" }, OWNER, { email: "Invalid email address" }],
    ["customer", "edit", { email: "  " }, OWNER, { email: "Email is required" }],
    ["customer", "edit", { email: "asha@firm" }, OWNER, { email: "Invalid email address" }],
    ["customer", "add", { secondaryEmail: "asha@" }, OWNER, { secondaryEmail: "Invalid email address" }],
    ["customer", "add", {}, "", { company: "Company is required" }],
    ["supplier", "add", { name: "   " }, OWNER, { name: "Name is required" }],
    ["supplier", "add", { email: "" }, OWNER, { email: "Invalid email address" }],
    ["supplier", "edit", { email: "" }, OWNER, { email: "Email is required" }],
    ["supplier", "edit", { secondaryEmail: "r2 @deccan.example" }, OWNER, { secondaryEmail: "Invalid email address" }],
    ["supplier", "add", {}, "", { supplier: "Supplier is required" }],
    ["customer", "add", {}, OWNER, {}],
    ["supplier", "edit", { firstName: "", lastName: "" }, OWNER, {}],
  ])("%s %s with %j (owner %j) gives %j", (kind, mode, changes, owner, errors) => {
    expect(check(kind, mode, changes, owner).errors).toEqual(errors);
  });

  it.each<[ContactPersonKind, ContactPersonMode, Partial<ContactPersonForm>]>([
    ["customer", "add", { phoneNumber: " ", post: " " }],
    ["customer", "edit", { phoneNumber: "", post: "  " }],
    ["supplier", "add", { phoneNumber: "", post: "  " }],
    ["supplier", "edit", { phoneNumber: "", post: "  " }],
  ])("a %s person on %s sends a blank phone and post as %j", (kind, mode, sent) => {
    expect(check(kind, mode, { phoneNumber: "", post: "  " }).body).toMatchObject(sent);
  });

  it("sends only the kind's own fields, names and addresses trimmed", () => {
    const { body } = check("supplier", "edit", { name: " Asha Rao ", email: " asha@firm.example ", firstName: "x" });
    expect(body).toEqual({
      salutation: "",
      name: "Asha Rao",
      email: "asha@firm.example",
      phoneNumber: "",
      post: "",
      secondaryEmail: "",
      secondaryPhoneNumber: "",
    });
  });
});
