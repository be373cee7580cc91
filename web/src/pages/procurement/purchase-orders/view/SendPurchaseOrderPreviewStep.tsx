import type { QuotationColumns } from "@vornhal/model/records";
import { PdfColumnMenu, TermsEditorField } from "@/features/documentSend";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import type { PoSendTexts } from "./sendPurchaseOrderRequests";

type SendPurchaseOrderPreviewStepProps = {
  values: PoSendTexts;
  /** The terms the editor opened with. */
  openingTerms: string;
  changed: boolean;
  onSubjectChange: (subject: string) => void;
  onTermsChange: (terms: string) => void;
  onColumnsChange: (columns: QuotationColumns) => void;
  onSaveDraft: () => void;
  onPreview: () => void;
};

/** The first step: the PDF's columns, subject and terms, saved as the order's draft or shown as the PDF. */
export function SendPurchaseOrderPreviewStep(props: SendPurchaseOrderPreviewStepProps) {
  return (
    <div className="flex flex-col gap-4">
      <div className="flex justify-end">
        <PdfColumnMenu columns={props.values.columnConfig} onChange={props.onColumnsChange} />
      </div>
      <label className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Subject:</span>
        <input
          className={fieldBoxClass()}
          placeholder="Purchase Order - {poNumber}"
          value={props.values.subject}
          onChange={(event) => props.onSubjectChange(event.target.value)}
        />
      </label>
      <div className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Terms &amp; Conditions:</span>
        <TermsEditorField initialTerms={props.openingTerms} onChange={props.onTermsChange} />
      </div>
      <div className="flex justify-end gap-2">
        {props.changed ? (
          <Button variant="secondary" onPress={props.onSaveDraft}>
            Save Draft
          </Button>
        ) : null}
        <Button onPress={props.onPreview}>View PO PDF</Button>
      </div>
    </div>
  );
}
