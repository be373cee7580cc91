import { formatRfqNumber } from "@vornhal/model/numbering";
import { isQuotationMailAddress } from "@vornhal/model/records/quotationSendRequests";
import { isOpenInvitationStatus } from "@vornhal/model/records/sourcingLifecycle";
import { createHash, randomBytes, randomUUID } from "node:crypto";
import { ApiError } from "../../http/api-error.ts";
import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { queueMail } from "../../mail/queue-mail.ts";
import type { ServiceContext } from "../../service-context.ts";
import { issueNextBase } from "../../store/document-counters.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { fileKind } from "../../users/user-records.ts";
import { firmCalendarDayOf, firmTimeZone } from "../../util/firm-day.ts";
import { isLive } from "../deleted-records.ts";
import { firmLetterhead } from "../sales/quotation-document.ts";
import { distinct } from "../sales/quotation-recipients.ts";
import { readNumberConfig, rfqNumberConfig } from "../settings/number-configs.ts";
import { firmProcurementLists } from "./procurement-mail-lists.ts";
import { renderRfqPdf } from "../../documents/rfq-pdf.ts";
import { cartViewOf, type CartSupplierView } from "./rfq-cart-view.ts";
import { invitationsOfEvent, vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { recordOnEvent } from "./sourcing-transitions.ts";

/** How long a supplier's link stays valid when the RFQ sets no closing date. */
const linkLifetimeMs = 30 * 86_400_000;

export interface ReleasedVendor {
  invitationId: string;
  supplierName: string;
  email?: string;
  reason?: string;
}

/** The digest stored in place of a supplier's link token. */
export const portalTokenHash = (token: string) => createHash("sha256").update(token).digest("hex");

const escapeHtml = (value: string) => value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

function mailBody(row: CartSupplierView, rfqNo: string, link: string, closingDate: number | null): string {
  const closing = closingDate
    ? `<p>Please submit your quotation before ${escapeHtml(new Date(closingDate).toLocaleString("en-IN", { timeZone: firmTimeZone }))}.</p>`
    : "";
  return (
    `<p>Dear ${escapeHtml(row.contactPersonName ?? row.supplierName)},</p>` +
    `<p>Please find attached our request for quotation ${escapeHtml(rfqNo)}. You can enter your rates at <a href="${escapeHtml(link)}">${escapeHtml(link)}</a>.</p>` +
    `${closing}<p>Regards,</p>`
  );
}

/** Why a vendor of the cart gets no RFQ mail, if it gets none. */
function whyNotMailed(invitation: StoredRecord, email: string): string | undefined {
  if (!isLive(invitation) || !isOpenInvitationStatus(invitation.status as string | undefined)) return "This vendor is closed.";
  if (!isQuotationMailAddress(email)) return "The contact person has no valid email address.";
  return undefined;
}

/**
 * Releases the firm's draft event: takes the next RFQ base, letters the vendors in cart-add
 * order, and queues one mail per vendor with its PDF and its own supplier link. A vendor whose
 * contact has no valid address, or that is deleted or closed, is skipped (not mailed) but keeps its letter.
 */
export function releaseEvent(ctx: ServiceContext, event: StoredRecord, user: StoredRecord, account: SendingAccount) {
  const closingDate = typeof event.closingDate === "number" ? event.closingDate : null;
  const now = new Date();
  if (closingDate !== null && !(closingDate > now.getTime())) throw new ApiError(409, "INVALID_CLOSING_DATE", "Closing date must be in the future.");
  const view = cartViewOf(ctx, event, user);
  if (view.suppliers.length === 0) throw new ApiError(409, "EMPTY_CART", "Cart is empty");

  // From here nothing refuses: the number is taken and every mail queued in one synchronous step.
  const base = issueNextBase(ctx.store, event.firmId, "rfq");
  const format = readNumberConfig(ctx.store, event.firmId, rfqNumberConfig).format;
  const releasedOn = firmCalendarDayOf(now);
  const firm = firmProcurementLists(ctx.store, event.firmId);
  const letterhead = firmLetterhead(ctx.store, event.firmId);
  const invitations = new Map(invitationsOfEvent(ctx, event).map((invitation) => [invitation._id, invitation]));
  const queued: ReleasedVendor[] = [];
  const skipped: ReleasedVendor[] = [];

  view.suppliers.forEach((row, letterIndex) => {
    const invitation = invitations.get(row.invitationId)!;
    const rfqNo = formatRfqNumber(format, base, letterIndex, releasedOn);
    const email = row.contactPersonEmail ?? "";
    const refusal = whyNotMailed(invitation, email);
    if (refusal) {
      ctx.store.update(vendorInvitationKind, invitation._id, { letterIndex, rfqNoString: rfqNo, updatedBy: user._id });
      skipped.push({ invitationId: row.invitationId, supplierName: row.supplierName, reason: refusal });
      return;
    }
    const token = randomBytes(32).toString("base64url");
    const link = `http://${ctx.config.host}:${ctx.config.port}/quotation-fill?token=${token}`;
    const pdf = renderRfqPdf({
      ...letterhead,
      rfqNo,
      date: now,
      closingDate: closingDate === null ? null : new Date(closingDate),
      supplierName: row.supplierName,
      contactPersonName: row.contactPersonName ?? "",
      lines: row.lines.map((line) => ({
        product: line.productCodeName,
        description: line.description,
        quantity: line.quantity,
        unit: line.unitName,
        makes: line.makes.map((make) => make.name).join(", "),
      })),
    });
    const file = ctx.store.insert(fileKind, {
      firmId: event.firmId,
      filename: `RFQ ${rfqNo}.pdf`.replace(/[\\/]/g, "-"),
      mimeType: "application/pdf",
      bytes: pdf,
      size: pdf.length,
      uploadedBy: user._id,
    });
    const [to, cc, bcc] = distinct([[email], [...firm.ccList, ...ids(invitation.overrideCc)], [...firm.bccList, ...ids(invitation.overrideBcc)]]);
    const mail = {
      firmId: event.firmId,
      emailAccountId: account._id,
      to: to!,
      cc: cc!,
      bcc: bcc!,
      subject: `Request for Quotation ${rfqNo}`,
      body: mailBody(row, rfqNo, link, closingDate),
      queuedBy: user._id,
      approvedBy: user._id,
      queuedAt: now.getTime(),
      approvedAt: now.getTime(),
    };
    const entry = queueMail(ctx, vendorDispatchQueueKind, mail, {
      eventId: event._id,
      vendorInvitationId: invitation._id,
      attachments: [...ids(event.commonAttachments), ...ids(invitation.attachments)],
      pdfFileId: file._id,
      sendType: "invitation",
      parentQueueId: null,
      eventNoString: rfqNo,
    });
    ctx.store.update(vendorInvitationKind, invitation._id, {
      letterIndex,
      rfqNoString: rfqNo,
      tokenHash: portalTokenHash(token),
      tokenJti: randomUUID(),
      tokenIssuedAt: now.getTime(),
      tokenExpiresAt: closingDate ?? now.getTime() + linkLifetimeMs,
      tokenUsedAt: null,
      dispatchQueueId: entry._id,
      updatedBy: user._id,
    });
    queued.push({ invitationId: row.invitationId, supplierName: row.supplierName, email });
  });

  recordOnEvent(
    ctx,
    event,
    { by: user._id, action: "release", fromStatus: "draft", toStatus: "released" },
    // The event's own number is its RFQ number without a vendor letter, kept as released.
    {
      currentStatus: "released",
      rfqNo: { base },
      eventNo: formatRfqNumber(format, base, -1, releasedOn),
      releasedAt: now.getTime(),
      releasedBy: user._id,
    },
  );
  return { queued, skipped };
}
