import { z } from "zod";
import { hsnCodeNumber, idListDefaultEmpty, longText, quantityValue } from "../common";
import { objectId } from "../objectId";

/** The most suppliers one search of the cart's supplier table answers. */
export const cartSupplierSearchLimit = 200;

/** `procurement/cart/search-suppliers`: suppliers of the head that carry every chosen make. */
export const cartSupplierSearchBody = z.object({
  productHeadId: objectId,
  makes: idListDefaultEmpty,
  limit: z.number().int().min(1).max(cartSupplierSearchLimit).default(cartSupplierSearchLimit),
});

/** One supplier the search finds. */
export const cartSupplierMatch = z.object({ _id: z.string(), name: z.string(), contactPersonCount: z.number() });
export type CartSupplierMatch = z.infer<typeof cartSupplierMatch>;

/** One ticked recipient of a cart line: each becomes its own invitation and mail. */
export const cartRecipient = z.object({ supplierId: objectId, supplierContactPersonId: objectId });

/** `procurement/cart/add-line`: one product line and who is to receive it. */
export const cartAddLineBody = z.object({
  idOfProductCode: objectId,
  productHeadId: objectId,
  makes: idListDefaultEmpty,
  quantity: z.number({ error: "Quantity must be > 0" }).gt(0, { error: "Quantity must be > 0" }).pipe(quantityValue),
  hsnCode: hsnCodeNumber.nullable().optional(),
  /** HTML. */
  description: longText().default(""),
  sourceEnquiryId: objectId.optional(),
  sourceProductIndex: z.number().int().min(0).optional(),
  sourceEnquiryProductOid: objectId.nullable().optional(),
  suppliers: z.array(cartRecipient).min(1, { error: "Tick at least one supplier" }),
});
export type CartAddLineRequest = z.input<typeof cartAddLineBody>;
