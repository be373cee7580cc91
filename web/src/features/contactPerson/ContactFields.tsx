import { TextField } from "@/shared/forms";
import { PhoneField } from "./FormFields";

/** The ways to reach a contact person that customer and supplier contacts share. */
export type ContactChannels = { email: string; phoneNumber: string; post: string; secondaryEmail: string; secondaryPhoneNumber: string };

type ChannelProps = {
  form: ContactChannels;
  set: (field: keyof ContactChannels) => (value: string) => void;
  errors: Partial<Record<"email" | "secondaryEmail", string>>;
};

/** "Email", "Phone Number" and "Post / Job Title" of the "Basic Info" tab. */
export function PrimaryContactFields({ form, set, errors }: ChannelProps) {
  return (
    <>
      <TextField label="Email" type="email" value={form.email} onChange={set("email")} error={errors.email} placeholder="name@company.com" />
      <PhoneField label="Phone Number" digits={form.phoneNumber} onChange={set("phoneNumber")} />
      <TextField label="Post / Job Title" value={form.post} onChange={set("post")} />
    </>
  );
}

/** The "Additional Details" tab: the second mail address and phone number. */
export function SecondaryContactFields({ form, set, errors }: ChannelProps) {
  return (
    <>
      <TextField label="Secondary Email" type="email" value={form.secondaryEmail} onChange={set("secondaryEmail")} error={errors.secondaryEmail} />
      <PhoneField label="Secondary Phone Number" digits={form.secondaryPhoneNumber} onChange={set("secondaryPhoneNumber")} />
    </>
  );
}
