import {
  counterValueSchema,
  defaultDeliveryNumberFormat,
  defaultDocumentNumberFormat,
  defaultPoNumberFormat,
  defaultRfqNumberFormat,
  deliveryNumberFormatSchema,
  documentNumberFormatSchema,
  formatDocumentNumber,
  formatPoNumber,
  formatRfqNumber,
  poNumberFormatSchema,
  readNumberFormat,
  readNumberMode,
  rfqNumberFormatSchema,
  type DatePattern,
  type NumberJoiner,
  type NumberMode,
  type PoPrefixMode,
  type RevisionStyle,
} from "@vornhal/model/numbering";
import {
  deliveryNoteNumberRequests,
  miscSettingsGetRequest,
  miscSettingsUpdateRequest,
  numberConfigRequests,
  sampleDeliveryNumberRequests,
  type DeliveryCounterRequests,
  type NumberConfigKind,
  type NumberConfigRequests,
  type RequestBody,
} from "@vornhal/model/requests";
import { NETWORK_ERROR_TEXT, sendRequest, type ServiceFailure } from "@/core/service";
import { deliveryNoteTexts, poTexts, quotationTexts, rfqTexts, sampleDeliveryTexts, type EditorTexts } from "./editorTexts";

/** Every field any of the five formats has; each editor shows and sends its own. */
export type EditorFormat = {
  prefix: DatePattern;
  numberPadding: number;
  suffix: RevisionStyle;
  joiner: NumberJoiner;
  textSuffix: string;
  prefixMode: PoPrefixMode;
  prefixText: string;
};
export type EditorState = { format: EditorFormat; mode: NumberMode };
export type LoadedConfig = EditorState & { counter: number };
export type LoadResult = { ok: true; config: LoadedConfig } | { ok: false; message: string };

/** Which controls an editor shows beyond prefix, padding and joiner. */
export type EditorFields = {
  revision?: "quotation" | "po";
  poPrefix?: boolean;
  textSuffix?: boolean;
  /** The numbering-mode choice and the name of the document typed by hand in manual mode. */
  mode?: { kind: "po" } | { kind: "delivery"; documentName: string };
};

export type NumberEditorKind = {
  texts: EditorTexts;
  fields: EditorFields;
  defaults: EditorState;
  load: () => Promise<LoadResult>;
  save: (state: EditorState) => Promise<{ ok: true } | ServiceFailure>;
  reset: (value: number) => Promise<{ ok: true } | ServiceFailure>;
  /** The number the next document gets with base `base` (editors with a numbering mode preview it in automatic mode only). */
  nextNumber: (state: EditorState, base: number) => string;
};

const blankFormat: EditorFormat = { ...defaultDocumentNumberFormat, prefixMode: "dynamic", prefixText: "" };
const stateOf = (format: object, mode: NumberMode = "auto"): EditorState => ({ format: { ...blankFormat, ...format }, mode });
const counterOf = (value: unknown) => (counterValueSchema.safeParse(value).success ? (value as number) : 0);

/** What a load, save or reset tells: success, or the refusal's message. */
type Outcome = { ok: true } | ServiceFailure;

/** A refusal without a message shows the editor's text; a failed request the reply's message or "Network error". */
const numberOptions = (fallback: string) => ({ fallback, transportFallback: NETWORK_ERROR_TEXT });

/** The quotation, RFQ and PO configurations, each with its own requests. */
function numberConfigCalls<K extends NumberConfigKind>(
  kind: K,
  texts: EditorTexts,
  readFormat: (stored: unknown) => object,
  sendBody: (state: EditorState) => RequestBody<NumberConfigRequests<K>["updateFormat"]>,
) {
  const requests = numberConfigRequests(kind);
  // Every kind's read answers a format, the counter and perhaps the mode; the format is read by the kind's own reader.
  const read: NumberConfigRequests["get"] = requests.get;
  return {
    load: async (): Promise<LoadResult> => {
      const result = await sendRequest(read, {}, numberOptions(texts.loadFailed));
      if (!result.ok) return result;
      const mode: NumberMode = result.data.autoMode === false ? "manual" : "auto";
      return { ok: true, config: { ...stateOf(readFormat(result.data.format), mode), counter: counterOf(result.data.counter) } };
    },
    save: (state: EditorState): Promise<Outcome> => sendRequest(requests.updateFormat, sendBody(state), numberOptions(texts.saveFailed)),
    reset: (value: number): Promise<Outcome> => sendRequest(requests.resetCounter, { value }, numberOptions("Reset failed")),
  };
}

const documentFormatOf = ({ prefix, numberPadding, suffix, joiner, textSuffix }: EditorFormat) => ({
  prefix,
  numberPadding,
  suffix,
  joiner,
  textSuffix,
});

/** Sample deliveries and delivery notes: their mode and format live in the firm's miscellaneous settings. */
function miscNumberingRequests(
  editorTexts: EditorTexts,
  keys: { mode: "sampleNumberMode" | "challanNumberMode"; format: "sampleNumberFormat" | "challanNumberFormat" },
  counterRequests: DeliveryCounterRequests,
) {
  return {
    load: async (): Promise<LoadResult> => {
      const [settings, counter] = await Promise.all([
        sendRequest(miscSettingsGetRequest, {}, numberOptions(editorTexts.loadFailed)),
        sendRequest(counterRequests.counter, {}, numberOptions("")),
      ]);
      if (!settings.ok) return settings;
      const stored = settings.data;
      const format = readNumberFormat(deliveryNumberFormatSchema, defaultDeliveryNumberFormat, stored[keys.format]);
      // A counter that cannot be read counts as 0.
      const value = counter.ok ? counterOf(counter.data.counter) : 0;
      return { ok: true, config: { ...stateOf(format, readNumberMode(stored[keys.mode])), counter: value } };
    },
    save: (state: EditorState) =>
      sendRequest(
        miscSettingsUpdateRequest,
        { [keys.mode]: state.mode, [keys.format]: { ...documentFormatOf(state.format), suffix: "none" } },
        numberOptions(editorTexts.saveFailed),
      ),
    reset: (value: number) => sendRequest(counterRequests.resetCounter, { value }, numberOptions("Reset failed")),
  };
}

const nextDeliveryNumber = (state: EditorState, base: number) => formatDocumentNumber({ ...state.format, suffix: "none" }, base, 0);

export const quotationNumberEditor: NumberEditorKind = {
  texts: quotationTexts,
  fields: { revision: "quotation" },
  defaults: stateOf(defaultDocumentNumberFormat),
  ...numberConfigCalls(
    "quotation",
    quotationTexts,
    (stored) => readNumberFormat(documentNumberFormatSchema, defaultDocumentNumberFormat, stored),
    (state) => ({ format: documentFormatOf(state.format) }),
  ),
  nextNumber: (state, base) => formatDocumentNumber(state.format, base, 1),
};

export const rfqNumberEditor: NumberEditorKind = {
  texts: rfqTexts,
  fields: {},
  defaults: stateOf(defaultRfqNumberFormat),
  ...numberConfigCalls(
    "rfq",
    rfqTexts,
    (stored) => readNumberFormat(rfqNumberFormatSchema, defaultRfqNumberFormat, stored),
    ({ format: { prefix, numberPadding, joiner } }) => ({ format: { prefix, numberPadding, joiner } }),
  ),
  nextNumber: (state, base) => formatRfqNumber(state.format, base, 0),
};

export const poNumberEditor: NumberEditorKind = {
  texts: poTexts,
  fields: { revision: "po", poPrefix: true, mode: { kind: "po" } },
  defaults: stateOf(defaultPoNumberFormat),
  ...numberConfigCalls(
    "po",
    poTexts,
    (stored) => readNumberFormat(poNumberFormatSchema, defaultPoNumberFormat, stored),
    ({ format: { prefixMode, prefix, prefixText, numberPadding, suffix, joiner }, mode }) => ({
      format: { prefixMode, prefix, prefixText, numberPadding, suffix, joiner },
      autoMode: mode === "auto",
    }),
  ),
  nextNumber: (state, base) => formatPoNumber(state.format, base, 1),
};

export const sampleDeliveryNumberEditor: NumberEditorKind = {
  texts: sampleDeliveryTexts,
  fields: { textSuffix: true, mode: { kind: "delivery", documentName: "sample delivery" } },
  defaults: stateOf(defaultDeliveryNumberFormat),
  ...miscNumberingRequests(sampleDeliveryTexts, { mode: "sampleNumberMode", format: "sampleNumberFormat" }, sampleDeliveryNumberRequests),
  nextNumber: nextDeliveryNumber,
};

export const deliveryNoteNumberEditor: NumberEditorKind = {
  texts: deliveryNoteTexts,
  fields: { textSuffix: true, mode: { kind: "delivery", documentName: "delivery note" } },
  defaults: stateOf(defaultDeliveryNumberFormat),
  ...miscNumberingRequests(deliveryNoteTexts, { mode: "challanNumberMode", format: "challanNumberFormat" }, deliveryNoteNumberRequests),
  nextNumber: nextDeliveryNumber,
};
