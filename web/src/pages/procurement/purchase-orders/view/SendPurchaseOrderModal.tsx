import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { hasPermission } from "@vornhal/model/permissions";
import { useEffect, useState } from "react";
import { globalLoader } from "@/core/loader";
import { CenteredLoader, showModalImperative, type ModalResolve } from "@/core/modals";
import { openInFileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import type { PerSendRecipients } from "@/shared/mail";
import { usePerm } from "@/shared/permissions";
import { SupplierManageRecipientsModal } from "@/features/sourcing/SupplierManageRecipientsModal";
import { SendPurchaseOrderMailStep } from "./SendPurchaseOrderMailStep";
import { SendPurchaseOrderPreviewStep } from "./SendPurchaseOrderPreviewStep";
import {
  approveAndSendPurchaseOrder,
  generatePoPreview,
  loadPoSendOptions,
  savePoSendDraft,
  type PoRecipientInfo,
  type PoSendTexts,
} from "./sendPurchaseOrderRequests";
import { approveAndSendRequest, firstAccountId, openingTexts, textsChanged, type PoRecipientType } from "./sendPurchaseOrderRules";

export type SendPurchaseOrderModalProps = {
  purchaseOrderId: string;
  poNumber: string;
  supplierId: string;
  supplierName: string;
  supplierCpEmail?: string | null;
  /** Resolves true once the mail is queued. */
  res: ModalResolve<boolean>;
};

type SendOptions = { accounts: SendingAccount[]; info: PoRecipientInfo };

/** Sends a draft purchase order to its supplier: subject, terms and PDF columns, then the account and recipients. */
export function SendPurchaseOrderModal(props: SendPurchaseOrderModalProps) {
  const { purchaseOrderId, res } = props;
  const [options, setOptions] = useState<SendOptions>();

  useEffect(() => {
    let live = true;
    void loadPoSendOptions(purchaseOrderId).then((loaded) => {
      if (!live) return;
      if (!loaded.ok) {
        showToast(loaded.message, { variant: "danger" });
        res(undefined);
        return;
      }
      setOptions(loaded);
    });
    return () => {
      live = false;
    };
  }, [purchaseOrderId, res]);

  if (!options) return <CenteredLoader message="Loading send options..." />;
  return <SendPurchaseOrderSteps {...props} options={options} />;
}

type Step = "generatePreview" | "sendMail";

function SendPurchaseOrderSteps({
  purchaseOrderId,
  poNumber,
  supplierId,
  supplierName,
  supplierCpEmail,
  res,
  options,
}: SendPurchaseOrderModalProps & { options: SendOptions }) {
  const { info, accounts } = options;
  const permissions = usePerm();
  const [opening] = useState(() => openingTexts(info));
  const [values, setValues] = useState<PoSendTexts>(opening);
  const [saved, setSaved] = useState<PoSendTexts>(opening);
  const [step, setStep] = useState<Step>("generatePreview");
  const [accountId, setAccountId] = useState(() => firstAccountId(accounts));
  const [recipientType, setRecipientType] = useState<PoRecipientType>(info.mode === "fixed" ? "fixed" : "supplierCp");
  const [perSend, setPerSend] = useState<PerSendRecipients>({ cc: [], bcc: [] });
  const [busy, setBusy] = useState(false);
  const changed = textsChanged(values, saved);

  const saveDraft = async (): Promise<boolean> => {
    const result = await savePoSendDraft(purchaseOrderId, values);
    if (result.ok) setSaved(values);
    return result.ok;
  };

  const onSaveDraft = async () => {
    if (await saveDraft()) showToast("PO draft saved.", { variant: "success" });
    else showToast("Failed to save draft. Please try again.", { variant: "danger" });
  };

  const preview = async () => {
    const token = globalLoader.show("Generating PO PDF", "Please wait, this may take a moment");
    try {
      const pdf = await generatePoPreview(purchaseOrderId, values);
      openInFileViewer(new File([pdf], `PO ${poNumber || "preview"}.pdf`, { type: "application/pdf" }));
      setStep("sendMail");
    } catch {
      showToast("Failed to generate PDF. Please try again later.", { variant: "danger" });
    } finally {
      globalLoader.hide(token);
    }
  };

  const openRecipients = async () => {
    const chosen = await showModalImperative<PerSendRecipients>(
      (resolve) => (
        <SupplierManageRecipientsModal
          res={resolve}
          supplierId={supplierId}
          supplierName={supplierName}
          canSearchCp={hasPermission(permissions, "database.viewSupplierList")}
          initialCc={perSend.cc}
          initialBcc={perSend.bcc}
          firmCcList={info.ccList}
          firmBccList={info.bccList}
        />
      ),
      { size: "xl" },
    );
    if (chosen) setPerSend(chosen);
  };

  const send = async () => {
    if (!accountId) return void showToast("Pick an email account", { variant: "warning" });
    setBusy(true);
    const token = globalLoader.show("Queueing PO email...");
    try {
      if (changed && !(await saveDraft())) return void showToast("Failed to save draft. Please try again.", { variant: "danger" });
      const result = await approveAndSendPurchaseOrder(approveAndSendRequest(purchaseOrderId, accountId, values, perSend, info.mode, recipientType));
      if (!result.ok) return void showToast(result.message || "Send failed", { variant: "danger" });
      showToast("PO send queued — supplier will receive it shortly.", { variant: "success" });
      res(true);
    } finally {
      globalLoader.hide(token);
      setBusy(false);
    }
  };

  return (
    <div className="flex flex-col gap-5 p-6">
      <div>
        <h2 className="text-xl font-semibold">{step === "generatePreview" ? "Generate Purchase Order" : "Send Purchase Order"}</h2>
        <p className="text-sm text-muted">PO #{poNumber}</p>
      </div>
      {step === "generatePreview" ? (
        <SendPurchaseOrderPreviewStep
          values={values}
          openingTerms={opening.terms}
          changed={changed}
          onSubjectChange={(subject) => setValues((current) => ({ ...current, subject }))}
          onTermsChange={(terms) => setValues((current) => ({ ...current, terms }))}
          onColumnsChange={(columnConfig) => setValues((current) => ({ ...current, columnConfig }))}
          onSaveDraft={() => void onSaveDraft()}
          onPreview={() => void preview()}
        />
      ) : (
        <SendPurchaseOrderMailStep
          info={info}
          supplierCpEmail={supplierCpEmail}
          canPickRecipients={Boolean(supplierId)}
          subject={values.subject}
          onSubjectChange={(subject) => setValues((current) => ({ ...current, subject }))}
          recipientType={recipientType}
          onRecipientTypeChange={setRecipientType}
          accounts={accounts}
          accountId={accountId}
          onAccountChange={setAccountId}
          perSend={perSend}
          onOpenRecipients={() => void openRecipients()}
          busy={busy}
          onSend={() => void send()}
        />
      )}
    </div>
  );
}
