/** A storage place that can carry a QR label; `parentName` is for the caller and is not printed. */
export type LabelLocation = { _id: string; name: string; locationType: "godown" | "room" | "rack"; parentName?: string };
