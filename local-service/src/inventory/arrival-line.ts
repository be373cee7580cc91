/** A purchase-order line, as far as an arrival against it reads it. */
export type ArrivingOrderLine = {
  _id: string;
  idOfProductCode: string;
  unit: string | null;
  quantity: number;
  pricePerUnit: number;
  taxRateInPercentage: number;
  make: string[];
};

/** The rack an arrival line goes into. */
export type ArrivalPlace = { intoGodownId: string; intoRoomId: string; intoRackId: string };

/** One line of an arrival: `quantity` of the order line, at its price and tax, into `place`. */
export function arrivalLineOf(line: ArrivingOrderLine, quantity: number, place: ArrivalPlace) {
  return {
    productCodeRef: line.idOfProductCode,
    poLineId: line._id,
    make: line.make[0] ?? null,
    unit: line.unit,
    quantity,
    pricePerUnit: line.pricePerUnit,
    discountInPercentage: 0,
    taxRateInPercentage: line.taxRateInPercentage,
    ...place,
  };
}
