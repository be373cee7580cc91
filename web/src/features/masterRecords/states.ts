/** An Indian state or union territory with its capital. */
export type IndianState = { name: string; capital: string };

/** The states, then the union territories, in the order address forms list them. */
export const States: readonly IndianState[] = [
  { name: "Andhra Pradesh", capital: "Amaravati" },
  { name: "Arunachal Pradesh", capital: "Itanagar" },
  { name: "Assam", capital: "Dispur" },
  { name: "Bihar", capital: "Patna" },
  { name: "Chhattisgarh", capital: "Raipur" },
  { name: "Goa", capital: "Panaji" },
  { name: "Gujarat", capital: "Gandhinagar" },
  { name: "Haryana", capital: "Chandigarh" },
  { name: "Himachal Pradesh", capital: "Shimla" },
  { name: "Jharkhand", capital: "Ranchi" },
  { name: "Karnataka", capital: "Bengaluru" },
  { name: "Kerala", capital: "Thiruvananthapuram" },
  { name: "Madhya Pradesh", capital: "Bhopal" },
  { name: "Maharashtra", capital: "Mumbai" },
  { name: "Manipur", capital: "Imphal" },
  { name: "Meghalaya", capital: "Shillong" },
  { name: "Mizoram", capital: "Aizawl" },
  { name: "Nagaland", capital: "Kohima" },
  { name: "Odisha", capital: "Bhubaneswar" },
  { name: "Punjab", capital: "Chandigarh" },
  { name: "Rajasthan", capital: "Jaipur" },
  { name: "Sikkim", capital: "Gangtok" },
  { name: "Tamil Nadu", capital: "Chennai" },
  { name: "Telangana", capital: "Hyderabad" },
  { name: "Tripura", capital: "Agartala" },
  { name: "Uttar Pradesh", capital: "Lucknow" },
  { name: "Uttarakhand", capital: "Dehradun" },
  { name: "West Bengal", capital: "Kolkata" },
  { name: "Andaman and Nicobar Islands", capital: "Port Blair" },
  { name: "Chandigarh", capital: "Chandigarh" },
  { name: "Dadra and Nagar Haveli and Daman and Diu", capital: "Daman" },
  { name: "Delhi", capital: "New Delhi" },
  { name: "Jammu and Kashmir", capital: "Srinagar / Jammu" },
  { name: "Ladakh", capital: "Leh" },
  { name: "Lakshadweep", capital: "Kavaratti" },
  { name: "Puducherry", capital: "Puducherry" },
];

/** The names alone, for the state choice of address forms. */
export const stateNames: readonly string[] = States.map((state) => state.name);
