import type { EnquiryOperation, EnquiryState } from "@vornhal/model/records/enquiryLifecycle";
import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import {
  enquiryDeleteRequest,
  enquiryMarkLostRequest,
  enquiryReopenLostRequest,
  enquiryUnqueueRequest,
  orderConvertFromEnquiryRequest,
  type JsonRequest,
} from "@vornhal/model/requests";
import { sendRequest, type ServiceFailure } from "@/core/service";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { enquiryNameAsNumber, enquiryNameAsStored } from "./enquiryNaming";

/** The enquiry an operation acts on, as the details page and the quick view hold it. */
export type LifecycleEnquiry = EnquiryState & { readonly _id: string; readonly enquiryNo?: string | null };

/** What the page does after a success: read the enquiry again, or go to another address. */
export type LifecycleEffects = {
  reload: () => void;
  navigate: (path: string) => void;
};

type Confirmation = {
  title: string;
  text: (enquiry: LifecycleEnquiry) => string;
  confirmLabel: string;
  danger?: boolean;
  showCancel?: boolean;
};

type OperationSpec = {
  confirmation?: Confirmation;
  loaderText: string;
  request: JsonRequest;
  body: (enquiry: LifecycleEnquiry) => Record<string, string>;
  /** The success toast; without one the reply's own message is shown. */
  successText?: string;
  /** Where to go after a success; without it the page reloads the enquiry. */
  navigateTo?: string;
  /** Shown for a refusal (`success` false) that carries no message. */
  refusalText: string;
  /** Shown for a failed request whose reply carries no message. */
  transportText: string;
};

const byId = (enquiry: LifecycleEnquiry) => ({ _id: enquiry._id });

/** The five lifecycle operations, each exactly as every enquiry page performs it. */
export const enquiryOperationSpecs: Readonly<Record<EnquiryOperation, OperationSpec>> = {
  markLost: {
    confirmation: {
      title: "Mark Enquiry as Lost",
      text: (enquiry) => `${enquiryNameAsStored(enquiry.enquiryNo)} will be marked as lost, indicating the customer did not proceed with an order.`,
      confirmLabel: "Yes, Mark as Lost",
      danger: true,
    },
    loaderText: "Marking enquiry as lost...",
    request: enquiryMarkLostRequest,
    body: byId,
    successText: "Enquiry marked as lost.",
    refusalText: "Failed to mark as lost.",
    transportText: "Network error.",
  },
  reopenLost: {
    confirmation: {
      title: "Reopen Enquiry",
      text: (enquiry) =>
        `${enquiryNameAsStored(enquiry.enquiryNo)} will move back to submitted, as if the deal is active again. The change is recorded in the Update Logs.`,
      confirmLabel: "Convert to Submitted",
    },
    loaderText: "Reopening enquiry...",
    request: enquiryReopenLostRequest,
    body: byId,
    successText: "Enquiry reopened as submitted.",
    refusalText: "Failed to reopen.",
    transportText: "Network error.",
  },
  unqueue: {
    loaderText: "Unqueuing enquiry...",
    request: enquiryUnqueueRequest,
    body: byId,
    successText: "Enquiry unqueued.",
    refusalText: "Failed to unqueue.",
    transportText: "Failed to unqueue.",
  },
  convertToOrder: {
    confirmation: {
      title: "Formalise into an Sales Order",
      text: (enquiry) =>
        `${enquiryNameAsNumber(enquiry.enquiryNo)} has fulfilled its purpose. Upon confirmation, it will be elevated into a confirmed Sales Order — carrying forward all products, descriptions, and documentation into the fulfilment workflow.`,
      confirmLabel: "Convert Enquiry to Sales Order",
      showCancel: false,
    },
    loaderText: "Converting to order...",
    request: orderConvertFromEnquiryRequest,
    body: (enquiry) => ({ enquiryId: enquiry._id }),
    navigateTo: "/enquiry/orders",
    refusalText: "Conversion failed",
    transportText: "Network error",
  },
  delete: {
    confirmation: {
      title: "Delete Enquiry",
      text: (enquiry) =>
        `${enquiryNameAsStored(enquiry.enquiryNo)} will be permanently removed along with all edit logs, quotation drafts, and queued emails. This cannot be undone.`,
      confirmLabel: "Yes, Delete Enquiry",
      danger: true,
    },
    loaderText: "Deleting enquiry...",
    request: enquiryDeleteRequest,
    body: byId,
    successText: "Enquiry deleted.",
    navigateTo: "/enquiry",
    refusalText: "Delete failed.",
    transportText: "Network error.",
  },
};

/** Asks the operation's question; closing the modal (backdrop, Escape) declines. */
async function confirm({ title, text, confirmLabel, danger, showCancel }: Confirmation, enquiry: LifecycleEnquiry): Promise<boolean> {
  const answer = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog title={title} description={text(enquiry)} confirmLabel={confirmLabel} danger={danger} showCancel={showCancel} res={res} />
    ),
    { size: "md", closeOnBackdropClick: true },
  );
  return answer === true;
}

async function send(spec: OperationSpec, enquiry: LifecycleEnquiry): Promise<{ ok: true; message: string } | ServiceFailure> {
  const token = globalLoader.show(spec.loaderText);
  try {
    return await sendRequest(spec.request, spec.body(enquiry), { fallback: spec.refusalText, transportFallback: spec.transportText });
  } finally {
    globalLoader.hide(token);
  }
}

/**
 * Runs one lifecycle operation: asks first where the operation asks, sends it under the
 * loader, then toasts and reloads or navigates. On failure the page stays as it was; true
 * when the operation went through.
 */
export async function runEnquiryOperation(operation: EnquiryOperation, enquiry: LifecycleEnquiry, effects: LifecycleEffects): Promise<boolean> {
  const spec = enquiryOperationSpecs[operation];
  if (spec.confirmation && !(await confirm(spec.confirmation, enquiry))) return false;
  const result = await send(spec, enquiry);
  if (!result.ok) {
    showToast(result.message, { variant: "danger" });
    return false;
  }
  showToast(spec.successText ?? result.message, { variant: "success" });
  if (spec.navigateTo) effects.navigate(spec.navigateTo);
  else effects.reload();
  return true;
}
