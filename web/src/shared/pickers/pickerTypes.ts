/** One entry of a picker: the text shown and the record's `_id`. */
export type PickerOption = { label: string; value: string };

/** Turns a search text and the window of positions [start, end) into options. */
export type OptionLookup = (query: string, start: number, end: number) => Promise<PickerOption[]>;
