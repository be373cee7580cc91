import { firstOnboardingStep, initialPersonalDetails, type PersonalDetailsForm } from "./onboardingForms";
import { profileSetupBody } from "./onboardingRequests";
import { firmDetailsError, passwordStepError, personalDetailsError } from "./onboardingValidation";

const file = new File(["x"], "id.pdf", { type: "application/pdf" });
const valid: PersonalDetailsForm = {
  username: "Rohan.M",
  email: "rohan@demo.example",
  addressLines: ["4 Hill Road", "", "Pune", ""],
  aadharNumber: "123412341234",
  aadharDocument: file,
  panNumber: "abcde1234f",
  panDocument: file,
};

describe("personal details are checked in order, first failure wins", () => {
  it.each<[string, Partial<PersonalDetailsForm>, string | null]>([
    [
      "everything blank",
      { email: " ", addressLines: ["", "", "", ""], username: "x", aadharNumber: "", panNumber: "", aadharDocument: null, panDocument: null },
      "Email is required",
    ],
    ["no address line", { addressLines: [" ", "", "", ""], username: "x" }, "Address is required"],
    ["a bad user name", { username: "ab", aadharNumber: "1" }, "Username must be 3–32 chars: letters, digits, dot, dash, underscore"],
    ["a short Aadhaar number", { aadharNumber: "12345678901", panNumber: "" }, "Aadhar number is required and must be exactly 12 digits"],
    ["a bad PAN", { panNumber: "ABCD1234F", aadharDocument: null }, "PAN number is required (e.g., ABCDE1234F)"],
    ["no Aadhaar document", { aadharDocument: null, panDocument: null }, "Aadhar document (image or PDF) is required"],
    ["no PAN document", { panDocument: null }, "PAN document (image or PDF) is required"],
    ["an empty user name (kept as is)", { username: "" }, null],
    ["valid details", {}, null],
  ])("%s", (_name, changes, message) => {
    expect(personalDetailsError({ ...valid, ...changes })).toBe(message);
  });
});

it.each([
  [{ name: "", email: "a@b", house: "", street: "", city: "", state: "", pincode: "" }, "Company name and email are required"],
  [{ name: "Acme", email: "a@b", house: "1", street: "S", city: "C", state: "", pincode: "400001" }, "All address fields are required"],
  [{ name: "Acme", email: "a@b", house: "1", street: "S", city: "C", state: "MH", pincode: "400001" }, null],
])("firm details %#", (form, message) => {
  expect(firmDetailsError(form)).toBe(message);
});

it.each([
  [{ currentPassword: "", newPassword: "short", confirmPassword: "x" }, "Password must be at least 8 characters"],
  [{ currentPassword: "", newPassword: "longenough", confirmPassword: "different" }, "Passwords do not match"],
  [{ currentPassword: "", newPassword: "longenough", confirmPassword: "longenough" }, "Enter your current temporary password"],
  [{ currentPassword: "t", newPassword: "longenough", confirmPassword: "longenough" }, null],
])("password step %#", (form, message) => {
  expect(passwordStepError(form)).toBe(message);
});

describe("profile request body", () => {
  it("lower-cases a changed user name and keeps the non-blank address lines in order", () => {
    expect(profileSetupBody(valid, "rohan")).toEqual({
      email: "rohan@demo.example",
      address: ["4 Hill Road", "Pune"],
      aadharNumber: 123412341234,
      panNumber: "ABCDE1234F",
      username: "rohan.m",
    });
  });

  it("leaves out an unchanged user name", () => {
    expect(profileSetupBody({ ...valid, username: "Rohan" }, "rohan")).not.toHaveProperty("username");
  });
});

describe("first step", () => {
  it.each([
    ["a user with e-mail and an address line", { username: "rohan", email: "r@x", address: ["", "Pune"] }, "password"],
    ["a user without an address", { username: "rohan", email: "r@x", address: [" "] }, "details"],
    ["the user named admin, whatever the record holds", { username: "admin", email: "a@x", address: ["1 Road"] }, "details"],
  ])("%s starts at %s", (_name, user, step) => {
    expect(firstOnboardingStep({ _id: "u", ...user })).toBe(step);
    expect(initialPersonalDetails({ _id: "u", ...user }).username).toBe(user.username);
  });
});
