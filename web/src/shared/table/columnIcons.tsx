import {
  BadgeCheck,
  Banknote,
  Building2,
  Calendar,
  Columns3,
  Hash,
  Mail,
  MapPin,
  MousePointerClick,
  Package,
  PackageOpen,
  Phone,
  Tag,
  User,
  UserCheck,
  type LucideIcon,
} from "lucide-react";

const rules: ReadonlyArray<readonly [RegExp, LucideIcon]> = [
  [/date|day|time|when|created|updated|deadline|expir|month|year|due/, Calendar],
  [/price|amount|total|cost|value|rate|payment|paid|balance|salary|tax|disc|₹|rs\b/, Banknote],
  [/email|mail/, Mail],
  [/phone|mobile|whatsapp|\btel\b|contact ?no/, Phone],
  [/address|location|city|pincode|\bzip\b|street|area/, MapPin],
  [/status|stage|state|approval|approved|pending|grade/, BadgeCheck],
  [/qty|quantity|count|number|\bno\.?(?=\s|$)|\bno\b|stock|unit|weight|pcs/, Hash],
  [/product|item|sku|material|goods|package/, Package],
  [/customer|supplier|vendor|client|firm|company|party|account/, Building2],
  [/person|user|name|staff|employee|owner|\bby\b|contact|cp\b/, User],
  [/action|view|open|edit|delete|menu|send|select/, MousePointerClick],
];

/** The icon of a column in the column menu, guessed from its key and label. */
export function iconForColumn(key: string, label: string): LucideIcon {
  const haystack = `${key} ${label}`.toLowerCase();
  for (const [pattern, icon] of rules) if (pattern.test(haystack)) return icon;
  return Columns3;
}

const deliveryIcons: Readonly<Record<string, LucideIcon>> = {
  customer: Building2,
  contactPerson: User,
  cp: User,
  products: Package,
  productCode: Package,
  currentStock: Package,
  pendingArrival: PackageOpen,
  qtyDelivered: Hash,
  totalQty: Hash,
  pendingQty: Hash,
  thisQty: Hash,
  qty: Hash,
  deliveredBy: UserCheck,
  poDate: Calendar,
  date: Calendar,
  deliveryDate: Calendar,
  poNo: Tag,
  status: BadgeCheck,
  actions: MousePointerClick,
  send: MousePointerClick,
};

/** The fixed icon map of the delivery pages' column menu. */
export function deliveryIconForColumn(key: string): LucideIcon {
  return deliveryIcons[key] ?? Columns3;
}
