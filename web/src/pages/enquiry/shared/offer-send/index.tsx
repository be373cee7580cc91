import type { EnquiryRead } from "@vornhal/model";
import { hasPermission } from "@vornhal/model/permissions";
import { useMemo, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import { showModalImperative } from "@/core/modals";
import { fileViewer } from "@/features/fileViewer";
import { Button, showToast } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { GenerateStep } from "./GenerateStep";
import { approveAndSendQuotation, generateQuotationPreview, queueQuotation } from "./offerSendRequests";
import { automaticSubjectOf, fixedMailSubject, initialTerms } from "./offerSendRules";
import { QuotationRecipientsModal } from "./QuotationRecipientsModal";
import type { PerSendRecipients } from "@/shared/mail";
import { SendStep, type RecipientType } from "./SendStep";
import { useQuotationDraft } from "./useQuotationDraft";
import { useSendSetup } from "./useSendSetup";

/*
 * Turning an enquiry into a quotation mail: the PDF's subject, terms and columns with a
 * preview, then the mail's subject and recipients, sent at once or queued for approval.
 * The enquiry details page and the enquiry bank open it in the modal stack ("xl").
 */

export type OfferSendProps = {
  id: string;
  /** The enquiry in its view shape. */
  Enquiry: EnquiryRead;
  /** Called when the dialog is done; `sent` is true after a send or a queueing. */
  onClose: (sent?: boolean) => void;
};

/** The dialog's two steps; it never goes back. */
type Step = "generatePreiew" | "SendMail";

const PREVIEW_FAILED = "Failed to generate PDF. Please try again later or contact the server administrator.";

const nonEmpty = <T,>(value: T | undefined, keep: (value: T) => boolean) => (value !== undefined && keep(value) ? value : undefined);

export const OfferSend = ({ id, Enquiry: enquiry, onClose }: OfferSendProps) => {
  const permissions = usePerm();
  const canSend = hasPermission(permissions, "enquiry.sendOffer");
  const canQueue = hasPermission(permissions, "enquiry.queueOffer");
  const canEdit = hasPermission(permissions, "enquiry.edit");
  const isQueued = enquiry.isQueued === true;

  const draft = useQuotationDraft(enquiry);
  const setup = useSendSetup(canSend);
  const automaticSubject = useMemo(() => automaticSubjectOf(enquiry), [enquiry]);
  const openingTerms = useMemo(() => initialTerms(enquiry), [enquiry]);
  const [step, setStep] = useState<Step>("generatePreiew");
  const [previewSubject, setPreviewSubject] = useState<string>();
  const [editedMailSubject, setEditedMailSubject] = useState<string>();
  const [perSend, setPerSend] = useState<PerSendRecipients>({ cc: [], bcc: [] });
  const [recipientType, setRecipientType] = useState<RecipientType>("customer");
  const [busy, setBusy] = useState(false);

  const template = setup.recipientInfo.emailSubjectFixedText;
  const mailSubject = editedMailSubject ?? previewSubject ?? (template.trim() ? fixedMailSubject(template, enquiry) : draft.values.subject);

  const saveDraft = async () => {
    if (await draft.save()) showToast("Quotation draft saved.", { variant: "success" });
    else showToast("Failed to save draft. Please try again.", { variant: "danger" });
  };

  const preview = async () => {
    const token = globalLoader.show("Generating Quotation PDF", "Please wait this may take a moment");
    try {
      const { pdf, mailSubject: proposed } = await generateQuotationPreview(id, draft.values);
      fileViewer.getState().open({ type: "blob", data: pdf, mimeType: "application/pdf", filename: "Quotation preview.pdf" });
      if (proposed !== undefined) setPreviewSubject(proposed);
      setStep("SendMail");
    } catch {
      showToast(PREVIEW_FAILED, { variant: "danger" });
    } finally {
      globalLoader.hide(token);
    }
  };

  /**
   * Runs a send or a queueing once a changed draft is saved; a failed save aborts it with the
   * action's own failure text. Without the edit right there is no draft to save (the service
   * refuses it): the send or the queueing still carries the chosen subject, terms and columns.
   */
  const afterDraftSave = async (failureText: string, action: () => Promise<{ ok: true } | ServiceFailure>, successText: string) => {
    setBusy(true);
    try {
      if (draft.changed && canEdit && !(await draft.save())) return void showToast(failureText, { variant: "danger" });
      const result = await action();
      if (!result.ok) return void showToast(result.message, { variant: "danger" });
      showToast(successText, { variant: "success" });
      onClose(true);
    } finally {
      setBusy(false);
    }
  };

  const send = () => {
    if (!setup.accountId) return void showToast("Pick an email account to send from.", { variant: "warning" });
    const emails = (entries: PerSendRecipients["cc"]) =>
      nonEmpty(
        entries.map((entry) => entry.email),
        (list) => list.length > 0,
      );
    return afterDraftSave(
      "Failed to send quotation.",
      () =>
        approveAndSendQuotation({
          enquiryId: id,
          emailAccountId: setup.accountId,
          overrideSubject: nonEmpty(draft.values.subject.trim(), Boolean),
          overrideEmailSubject: nonEmpty(mailSubject.trim(), Boolean),
          overrideTerms: nonEmpty(draft.values.terms, Boolean),
          overrideColumnConfig: draft.values.columnConfig,
          overrideCc: emails(perSend.cc),
          overrideBcc: emails(perSend.bcc),
          ...(setup.recipientInfo.mode === "hybrid" ? { preferredRecipientType: recipientType } : {}),
          // Approving a queued quotation counts once: the service refuses it after another approval sent it.
          ...(isQueued ? { approveQueued: true } : {}),
        }),
      "Quotation queued for delivery.",
    );
  };

  const queue = () =>
    afterDraftSave(
      "Failed to queue quotation.",
      () => queueQuotation(id, draft.values),
      "Quotation queued — a senior user can now approve and send.",
    );

  const openRecipients = async () => {
    const chosen = await showModalImperative<PerSendRecipients>(
      (res) => (
        <QuotationRecipientsModal
          res={res}
          customerId={enquiry.idOfCustomer}
          customerName={enquiry.nameOfCustomer}
          canSearchCp={hasPermission(permissions, "database.viewCPList")}
          initialCc={perSend.cc}
          initialBcc={perSend.bcc}
          firmCc={setup.recipientInfo.ccList}
          firmBcc={setup.recipientInfo.bccList}
        />
      ),
      { size: "xl" },
    );
    if (chosen) setPerSend(chosen);
  };

  return (
    <div className="flex flex-col gap-5 p-6">
      <h2 className="text-xl font-semibold">{step === "generatePreiew" ? "Generate Quotation" : "Send Quotation"}</h2>
      {step === "generatePreiew" ? (
        <>
          <GenerateStep draft={draft} automaticSubject={automaticSubject} initialTerms={openingTerms} isQueued={isQueued} />
          <div className="flex justify-end gap-2">
            {draft.changed && !isQueued && canEdit ? (
              <Button variant="secondary" onPress={() => void saveDraft()}>
                Save Draft
              </Button>
            ) : null}
            <Button onPress={() => void preview()}>View Quotation PDF</Button>
          </div>
        </>
      ) : (
        <SendStep
          canSend={canSend}
          canQueue={canQueue}
          busy={busy}
          mailSubject={mailSubject}
          onMailSubjectChange={setEditedMailSubject}
          recipientInfo={setup.recipientInfo}
          contactEmail={enquiry.cpDetails?.email}
          recipientType={recipientType}
          onRecipientTypeChange={setRecipientType}
          accounts={setup.accounts}
          accountId={setup.accountId}
          onAccountChange={setup.setAccountId}
          perSend={perSend}
          onOpenRecipients={() => void openRecipients()}
          onSend={() => void send()}
          onQueue={() => void queue()}
        />
      )}
    </div>
  );
};
