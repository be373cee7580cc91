import { useState } from "react";
import { computeMensuration, DEFAULT_MATERIAL_ID, DIMENSION_UNITS, MATERIALS, materialOptionLabel, SHAPES } from "../logic/mensuration";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";

const MATERIAL_CHOICES = MATERIALS.map((m) => ({ id: m.id, label: materialOptionLabel(m) }));

export function MensurationTab() {
  const [shapeId, setShapeId] = useState(SHAPES[0]!.id);
  const [unitId, setUnitId] = useState(DIMENSION_UNITS[0]!.id);
  const [materialId, setMaterialId] = useState(DEFAULT_MATERIAL_ID);
  // Dimensions are kept by name, so a Length typed for one shape carries over to the next.
  const [dimensions, setDimensions] = useState<Record<string, string>>({});
  const [quantity, setQuantity] = useState("");
  const [customDensity, setCustomDensity] = useState("");
  const shape = SHAPES.find((s) => s.id === shapeId) ?? SHAPES[0]!;
  const unitLabel = DIMENSION_UNITS.find((u) => u.id === unitId)?.label ?? "mm";

  const outcome = computeMensuration({
    shapeId,
    unitId,
    dimensions: shape.dimensions.map((name) => parseAmount(dimensions[name])),
    quantity: parseAmount(quantity),
    materialId,
    customDensity: parseAmount(customDensity),
  });

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker label="Shape" choices={SHAPES} value={shapeId} onChange={setShapeId} />
          <ChoicePicker label="Dimensions in" choices={DIMENSION_UNITS} value={unitId} onChange={setUnitId} />
          {shape.dimensions.map((name) => (
            <AmountField
              key={name}
              label={name}
              suffix={unitLabel}
              value={dimensions[name] ?? ""}
              onChange={(text) => setDimensions((current) => ({ ...current, [name]: text }))}
            />
          ))}
          <AmountField label="Quantity" optional value={quantity} onChange={setQuantity} />
          {shape.kind === "solid" && (
            <>
              <ChoicePicker label="Material" choices={MATERIAL_CHOICES} value={materialId} onChange={setMaterialId} />
              <AmountField label="Custom density" suffix="g/cc" optional value={customDensity} onChange={setCustomDensity} />
            </>
          )}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
