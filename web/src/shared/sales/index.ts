export { CustomerHoverCard, type CustomerHoverCardProps } from "./CustomerHoverCard";
export { ContactPersonHoverCard, type ContactPersonHoverCardProps } from "./ContactPersonHoverCard";
export { ProductCard, productRender, type ProductRenderProps } from "./ProductCard";
export { ProductHoverTooltip, makeNames, type ProductHoverTooltipProps } from "./ProductHoverTooltip";
export { AdditionalChargesViewTable, chargeTotal, type AdditionalChargesViewTableProps, type ViewedCharge } from "./AdditionalChargesViewTable";
export { DraftsModal, type DraftsModalProps } from "./DraftsModal";
export { registerDraftsOpener } from "./registerDraftsOpener";
export { discountHint } from "./enquiryDiscountText";
