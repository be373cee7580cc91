import { linkedPurchaseOrdersRequest, type RequestBody } from "@vornhal/model/requests";
import { useModal, type ModalResolve } from "@/core/modals";
import { CenteredLoader } from "@/core/modals";
import { sendRequest } from "@/core/service";
import { formatCurrency, formatDate } from "@/shared/format";
import { Button } from "@/shared/kit/Button";
import { CloseFooter } from "@/shared/kit/CloseFooter";
import { DataTable, TableControllerProvider, type ColumnDescriptor } from "@/shared/table";
import { enquiryShareText, purchaseOrderNumberText, purchaseOrderStatusColor, type LinkedPurchaseOrder } from "./linkedPurchaseOrderText";
import { StatusChip } from "@/shared/kit/StatusChip";
import { useCurrentReply } from "./useCurrentReply";

export type LinkedPurchaseOrdersModalProps = {
  sourceEnquiryId?: string;
  orderId?: string;
  statuses?: string[];
  title?: string;
  res: ModalResolve;
};

const rupees = (value: number | null | undefined) => formatCurrency(value ?? 0);

function EnquiryProducts({ order }: { order: LinkedPurchaseOrder }) {
  const products = order.enquiryProducts ?? [];
  if (products.length === 0) return <p className="p-2 text-sm text-muted">No per-enquiry product detail available.</p>;
  return (
    <div className="flex flex-col gap-1 p-2 text-sm">
      <p className="font-medium">Products from this enquiry</p>
      <ul>
        {products.map((product, index) => (
          <li key={index} className="flex justify-between gap-4">
            <span>{product.productCodeName}</span>
            <span>
              {product.quantity ?? 0} × {rupees(product.pricePerUnit)}
            </span>
          </li>
        ))}
      </ul>
      {typeof order.enquirySubtotal === "number" ? (
        <p className="flex justify-between gap-4 font-medium">
          <span>Subtotal (this enquiry)</span>
          <span>{rupees(order.enquirySubtotal)}</span>
        </p>
      ) : null}
    </div>
  );
}

/** The purchase orders that carry a sales enquiry's products. */
export function LinkedPurchaseOrdersModal({
  sourceEnquiryId,
  orderId,
  statuses,
  title = "Purchase Orders Placed",
  res,
}: LinkedPurchaseOrdersModalProps) {
  const { closeAllAndNavigate } = useModal();
  const request = {
    sourceEnquiryId,
    ...(orderId ? { orderId } : {}),
    ...(statuses && statuses.length > 0 ? { statuses } : {}),
  };
  const { items, loading, markClosed } = useCurrentReply<LinkedPurchaseOrder>(JSON.stringify(request), async () => {
    // The opener's values go as they are: the service refuses a missing enquiry or an unknown status.
    const reply = await sendRequest(linkedPurchaseOrdersRequest, request as RequestBody<typeof linkedPurchaseOrdersRequest>);
    return reply.ok ? reply.data : [];
  });
  const leave = (then: () => void) => {
    markClosed();
    then();
  };

  const columns: ColumnDescriptor<LinkedPurchaseOrder>[] = [
    { key: "poNumber", label: "PO #", render: purchaseOrderNumberText },
    { key: "supplier", label: "Supplier", render: (order) => order.supplierName },
    { key: "date", label: "Date", render: (order) => formatDate(order.dateOfPo) },
    {
      key: "status",
      label: "Status",
      render: (order) => <StatusChip color={purchaseOrderStatusColor(order.currentStatus)}>{order.currentStatus}</StatusChip>,
    },
    { key: "thisEnquiry", label: "This Enquiry", render: enquiryShareText },
    { key: "amount", label: "Amount", render: (order) => rupees(order.totalAmount) },
    {
      key: "open",
      label: "Open",
      render: (order) => (
        <Button
          size="sm"
          variant="secondary"
          onPress={() => leave(() => closeAllAndNavigate(`/procurement/purchase-orders/view/${encodeURIComponent(order._id)}`))}
        >
          Open
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-3 p-4">
      <h2 className="text-lg font-semibold">{title}</h2>
      {loading ? (
        <CenteredLoader />
      ) : items.length === 0 ? (
        <p>No purchase orders to show.</p>
      ) : (
        <TableControllerProvider>
          <DataTable
            id="enquiry-linked-pos"
            columns={columns}
            data={items}
            keyExtractor={(order) => order._id}
            emptyMessage="No purchase orders."
            expandedRowRenderer={(order) => <EnquiryProducts order={order} />}
          />
        </TableControllerProvider>
      )}
      <CloseFooter onClose={() => leave(() => res())} />
    </div>
  );
}
