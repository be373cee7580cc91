import { cleanTextSuffix, maxNumberPadding, maxStaticPrefixLength, minNumberPadding, type NumberMode } from "@vornhal/model/numbering";
import type { EditorFields, EditorFormat, EditorState } from "./editorKinds";
import { ChoiceField } from "@/shared/forms";
import { InfoIcon } from "@/shared/kit";
import { BoundedNumberField, RadioChoice, TextInputField } from "./EditorFields";
import { joinerChoices, poRevisionChoices, prefixChoices, quotationRevisionChoices } from "./formatChoices";

type FormatFieldsProps = { fields: EditorFields; state: EditorState; onChange: (state: EditorState) => void; disabled: boolean };

const helpIcon = (helpId: string) => <InfoIcon id={helpId} />;

const poModeChoices = [
  { value: "auto", label: "Auto", hint: "Add-PO form auto-fills the number; the firm counter is consumed when the PO is sent." },
  { value: "manual", label: "Manual", hint: "User types every PO number. No counter, no auto-fill." },
];
const deliveryModeChoices = (documentName: string) => [
  { value: "auto", label: "Automatic — numbered for you on create" },
  { value: "manual", label: `Manual — staff type the ${documentName} number` },
];
const prefixModeChoices = [
  { value: "dynamic", label: "Dynamic (date-based)" },
  { value: "static", label: "Static (custom text)" },
];

/** The controls of one editor's format: the numbering mode first; a PO typed by hand has no format to edit. */
export function FormatFields({ fields, state, onChange, disabled }: FormatFieldsProps) {
  const { format } = state;
  const set = (changes: Partial<EditorFormat>) => onChange({ ...state, format: { ...format, ...changes } });
  const staticPrefix = fields.poPrefix && format.prefixMode === "static";
  const hidesFormat = fields.mode?.kind === "po" && state.mode === "manual";

  return (
    <div className="flex flex-col gap-4">
      {fields.mode ? (
        <RadioChoice
          label="Numbering mode"
          value={state.mode}
          choices={fields.mode.kind === "po" ? poModeChoices : deliveryModeChoices(fields.mode.documentName)}
          onChange={(mode) => onChange({ ...state, mode: mode as NumberMode })}
          disabled={disabled}
        />
      ) : null}
      {hidesFormat ? null : (
        <div className="grid gap-4 sm:grid-cols-2">
          {fields.poPrefix ? (
            <ChoiceField
              label="Prefix Mode"
              value={format.prefixMode}
              choices={prefixModeChoices}
              onChange={(value) => set({ prefixMode: value as EditorFormat["prefixMode"] })}
              disabled={disabled}
            />
          ) : null}
          {staticPrefix ? (
            <TextInputField
              label="Prefix Text"
              value={format.prefixText}
              onChange={(text) => set({ prefixText: text.slice(0, maxStaticPrefixLength) })}
              disabled={disabled}
            />
          ) : (
            <ChoiceField
              label={fields.poPrefix ? "Prefix Pattern" : "Prefix"}
              hint={helpIcon("qno-prefix")}
              value={format.prefix}
              choices={prefixChoices()}
              onChange={(value) => set({ prefix: value as EditorFormat["prefix"] })}
              disabled={disabled}
            />
          )}
          <BoundedNumberField
            label="Number padding"
            hint={helpIcon("qno-padding")}
            value={format.numberPadding}
            min={minNumberPadding}
            max={maxNumberPadding}
            onChange={(numberPadding) => set({ numberPadding })}
            disabled={disabled}
          />
          {fields.revision === "quotation" ? (
            <ChoiceField
              label="Revision suffix"
              hint={helpIcon("qno-suffix")}
              value={format.suffix}
              choices={quotationRevisionChoices}
              onChange={(value) => set({ suffix: value as EditorFormat["suffix"] })}
              disabled={disabled}
            />
          ) : null}
          <ChoiceField
            label="Joiner"
            hint={helpIcon("qno-joiner")}
            value={format.joiner}
            choices={joinerChoices}
            onChange={(value) => set({ joiner: value as EditorFormat["joiner"] })}
            disabled={disabled}
          />
          {fields.revision === "po" ? (
            <div className="flex flex-col gap-1">
              <ChoiceField
                label="Revision Suffix"
                hint={helpIcon("qno-suffix")}
                value={format.suffix}
                choices={poRevisionChoices}
                onChange={(value) => set({ suffix: value as EditorFormat["suffix"] })}
                disabled={disabled}
              />
              <p className="text-xs text-muted">Appended when PO is revised and re-sent (R01, R02, …)</p>
            </div>
          ) : null}
          {fields.textSuffix ? (
            <TextInputField
              label="Suffix (optional)"
              value={format.textSuffix}
              onChange={(text) => set({ textSuffix: cleanTextSuffix(text) })}
              note="Added straight after the number with no dash or joiner. Leave empty for none; spaces are ignored."
              disabled={disabled}
            />
          ) : null}
        </div>
      )}
    </div>
  );
}
