import { useNavigate } from "react-router-dom";
import { useModal } from "@/core/modals";
import { hasPermission } from "@/shared/permissions";
import { usePerm } from "@/shared/permissions";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { OrderViewModal, PoDocumentsButton, type AnalyticsRowAction } from "@/features/sales";
import type { LineAnalyticsActions } from "../form/lineModalRegistry";
import { openPoFile } from "./openPoFile";
import type { CheapestSupplier, PurchaseRow, QuoteRow, SoldRow } from "./analyticsRows";

type Act<Row> = AnalyticsRowAction<Row>;
const hasPo = (row: SoldRow) => (row.poDocumentIds?.length ?? 0) > 0;
const fileWord = (n: number) => (n === 1 ? "file" : "files");

/** The row actions of every analytics table, handing rates, descriptions and PO files back to the line. */
export function useAnalyticsActions(line: LineAnalyticsActions, close: () => void) {
  const { showModal } = useModal();
  const navigate = useNavigate();
  const canOpenEnquiry = hasPermission(usePerm(), "procurement.viewAlreadyPlacedEnquiries");

  const rateActions = <Row,>(rate: (row: Row) => number): Act<Row>[] => [
    { label: "Apply Rate", onPress: (row) => line.applyRate(rate(row)) },
    { label: "Rate +20%", onPress: (row) => line.applyRatePlus20(rate(row)) },
  ];
  const applyAndClose = <Row,>(rate: (row: Row) => number): Act<Row> => ({
    label: "Apply Rate",
    variant: "primary",
    onPress: (row) => {
      line.applyRate(rate(row));
      close();
    },
  });

  const openQuoteEnquiry = (row: QuoteRow) => {
    if (!row.eventId || !row.invitationId) {
      showToast("This quote isn't linked to an enquiry.", { variant: "danger" });
      return;
    }
    navigate(`/procurement/event/${row.eventId}/vendor/${row.invitationId}`);
  };

  const applyReference = (row: SoldRow) => {
    line.applyOrderReference(row.pricePerUnit, { poNumber: row.poNumber, poDate: row.poDate, poDocumentIds: row.poDocumentIds });
    close();
    const files = row.poDocumentIds ?? [];
    if (files.length === 0) return;
    showToast(`Reference applied. Also attach PO ${fileWord(files.length)}?`, {
      variant: "success",
      description: (
        <button type="button" className="font-semibold underline" onClick={() => line.attachPoFiles(files)}>
          {files.length > 1 ? `Attach PO (${files.length})` : "Attach PO"}
        </button>
      ),
    });
  };

  const attachOthersPo = async (row: SoldRow) => {
    const files = row.poDocumentIds ?? [];
    const confirmed = await showModal<boolean>(
      (resolve) => (
        <ConfirmDialog
          title="Attach another customer's PO?"
          description={`${files.length} PO file(s) from ${row.customerName || "another customer"} will be added to this enquiry's attachments — exactly as if it were this customer's own PO. These files can be sent with the quotation. Continue?`}
          confirmLabel={`Attach PO (${files.length})`}
          res={resolve}
        />
      ),
      { size: "sm" },
    );
    if (confirmed) line.attachPoFiles(files);
  };

  const purchase: Act<PurchaseRow>[] = rateActions((row) => row.pricePerUnit);
  const cheapest: Act<CheapestSupplier>[] = rateActions((row) => row.minRate);
  const quote: Act<QuoteRow>[] = [
    ...rateActions<QuoteRow>((row) => row.rate),
    ...(canOpenEnquiry ? [{ label: "Open Enquiry", variant: "secondary", onPress: openQuoteEnquiry } satisfies Act<QuoteRow>] : []),
  ];
  const customerOrder: Act<SoldRow>[] = [
    applyAndClose((row) => row.pricePerUnit),
    { label: "Apply Rate + Reference", onPress: applyReference },
    { label: "Attach PO Files", isVisible: hasPo, onPress: (row) => line.attachPoFiles(row.poDocumentIds ?? []) },
  ];
  const customerQuotation: Act<SoldRow>[] = [
    applyAndClose((row) => row.pricePerUnit),
    { label: "Open", onPress: (row) => line.openRecord(row.source === "order" ? "order" : "enquiry", row._id) },
  ];
  const otherOrder: Act<SoldRow>[] = [
    applyAndClose((row) => row.pricePerUnit),
    {
      label: "View PO",
      isVisible: hasPo,
      onPress: () => undefined,
      customRender: (row) => <PoDocumentsButton source="order" parentId={row._id} poDocumentIds={row.poDocumentIds} openFile={openPoFile} />,
    },
    { label: "Attach PO", isVisible: hasPo, onPress: (row) => void attachOthersPo(row) },
    {
      label: "Open Order",
      onPress: (row) =>
        void showModal((resolve) => <OrderViewModal orderId={row._id} close={() => resolve()} openFile={openPoFile} />, {
          size: "2xl",
          closeOnBackdropClick: true,
        }),
    },
  ];
  const lost: Act<SoldRow>[] = [
    { label: "Apply Rate + Desc", onPress: (row) => line.applyRateAndDescription(row.pricePerUnit, row.description ?? "") },
    { label: "Rate Only", onPress: (row) => line.applyRate(row.pricePerUnit) },
    { label: "Open", onPress: (row) => line.openRecord("enquiry", row._id) },
  ];
  return { purchase, cheapest, quote, customerOrder, customerQuotation, otherOrder, lost };
}
export type AnalyticsActionSets = ReturnType<typeof useAnalyticsActions>;
