/** The Mensuration worksheet: areas of flat shapes and weights of stock sections. */
import { formatNumber } from "./formatters";
import { effectiveQuantity, num, preview, ready, text, type ResultRow, type WorksheetOutcome } from "./worksheet";

export type ShapeKind = "flat" | "solid";

export interface ShapeAlso {
  label: string;
  dimension: "length" | "area";
  /** The value in millimetres (or square millimetres) from the dimensions in millimetres. */
  compute: (d: number[]) => number;
}

export interface ShapeDefinition {
  id: string;
  label: string;
  kind: ShapeKind;
  dimensions: string[];
  /** Area in mm² (flat) or volume in mm³ (solid) from the dimensions in millimetres. */
  measure: (d: number[]) => number;
  /** Holds when the dimensions make a real section. */
  isValid?: (d: number[]) => boolean;
  also?: ShapeAlso[];
}

const QUARTER_PI = Math.PI / 4;
const at = (d: number[], i: number) => d[i] ?? 0;

export const SHAPES: ShapeDefinition[] = [
  {
    id: "rectangle",
    label: "Rectangle / Square",
    kind: "flat",
    dimensions: ["Length", "Width"],
    measure: (d) => at(d, 0) * at(d, 1),
    also: [{ label: "Perimeter", dimension: "length", compute: (d) => 2 * (at(d, 0) + at(d, 1)) }],
  },
  {
    id: "circle",
    label: "Circle",
    kind: "flat",
    dimensions: ["Diameter"],
    measure: (d) => QUARTER_PI * at(d, 0) ** 2,
    also: [{ label: "Circumference", dimension: "length", compute: (d) => Math.PI * at(d, 0) }],
  },
  {
    id: "ring",
    label: "Ring / Annulus",
    kind: "flat",
    dimensions: ["Outer Diameter", "Inner Diameter"],
    measure: (d) => QUARTER_PI * (at(d, 0) ** 2 - at(d, 1) ** 2),
    isValid: (d) => at(d, 0) > at(d, 1),
  },
  {
    id: "triangle",
    label: "Triangle",
    kind: "flat",
    dimensions: ["Base", "Height"],
    measure: (d) => (at(d, 0) * at(d, 1)) / 2,
  },
  {
    id: "trapezium",
    label: "Trapezium",
    kind: "flat",
    dimensions: ["Side A", "Side B", "Height"],
    measure: (d) => ((at(d, 0) + at(d, 1)) / 2) * at(d, 2),
  },
  {
    id: "plate",
    label: "Plate / Sheet",
    kind: "solid",
    dimensions: ["Length", "Width", "Thickness"],
    measure: (d) => at(d, 0) * at(d, 1) * at(d, 2),
    also: [{ label: "Face Area", dimension: "area", compute: (d) => at(d, 0) * at(d, 1) }],
  },
  {
    id: "roundBar",
    label: "Round Bar",
    kind: "solid",
    dimensions: ["Diameter", "Length"],
    measure: (d) => QUARTER_PI * at(d, 0) ** 2 * at(d, 1),
  },
  {
    id: "squareBar",
    label: "Square Bar",
    kind: "solid",
    dimensions: ["Side", "Length"],
    measure: (d) => at(d, 0) ** 2 * at(d, 1),
  },
  {
    id: "hexBar",
    label: "Hex Bar",
    kind: "solid",
    dimensions: ["Across Flats", "Length"],
    measure: (d) => (Math.sqrt(3) / 2) * at(d, 0) ** 2 * at(d, 1),
  },
  {
    id: "flatBar",
    label: "Flat Bar",
    kind: "solid",
    dimensions: ["Width", "Thickness", "Length"],
    measure: (d) => at(d, 0) * at(d, 1) * at(d, 2),
  },
  {
    id: "pipe",
    label: "Pipe / Hollow Round",
    kind: "solid",
    dimensions: ["Outer Diameter", "Wall Thickness", "Length"],
    measure: (d) => QUARTER_PI * (at(d, 0) ** 2 - (at(d, 0) - 2 * at(d, 1)) ** 2) * at(d, 2),
    isValid: (d) => 2 * at(d, 1) < at(d, 0),
    also: [{ label: "Bore (ID)", dimension: "length", compute: (d) => at(d, 0) - 2 * at(d, 1) }],
  },
  {
    id: "tube",
    label: "Square / Rect. Tube",
    kind: "solid",
    dimensions: ["Side A", "Side B", "Wall Thickness", "Length"],
    measure: (d) => {
      const [a = 0, b = 0, t = 0, l = 0] = d;
      return (a * b - (a - 2 * t) * (b - 2 * t)) * l;
    },
    isValid: (d) => 2 * at(d, 2) < at(d, 0) && 2 * at(d, 2) < at(d, 1),
  },
  {
    id: "cylinder",
    label: "Cylinder (solid)",
    kind: "solid",
    dimensions: ["Diameter", "Height"],
    measure: (d) => QUARTER_PI * at(d, 0) ** 2 * at(d, 1),
    also: [
      {
        label: "Surface Area",
        dimension: "area",
        compute: (d) => Math.PI * at(d, 0) * at(d, 1) + 2 * QUARTER_PI * at(d, 0) ** 2,
      },
    ],
  },
  {
    id: "sphere",
    label: "Sphere",
    kind: "solid",
    dimensions: ["Diameter"],
    measure: (d) => (Math.PI / 6) * at(d, 0) ** 3,
    also: [{ label: "Surface Area", dimension: "area", compute: (d) => Math.PI * at(d, 0) ** 2 }],
  },
  {
    id: "cone",
    label: "Cone",
    kind: "solid",
    dimensions: ["Base Diameter", "Height"],
    measure: (d) => (Math.PI / 12) * at(d, 0) ** 2 * at(d, 1),
  },
  {
    id: "box",
    label: "Box / Cuboid",
    kind: "solid",
    dimensions: ["Length", "Width", "Height"],
    measure: (d) => at(d, 0) * at(d, 1) * at(d, 2),
  },
];

export const DIMENSION_UNITS: { id: string; label: string; millimetres: number }[] = [
  { id: "mm", label: "mm", millimetres: 1 },
  { id: "cm", label: "cm", millimetres: 10 },
  { id: "m", label: "m", millimetres: 1000 },
  { id: "inch", label: "inch", millimetres: 25.4 },
  { id: "ft", label: "ft", millimetres: 304.8 },
];

export interface Material {
  id: string;
  label: string;
  density: number;
}

export const MATERIALS: Material[] = [
  { id: "mildSteel", label: "Mild Steel / Carbon Steel", density: 7.85 },
  { id: "ss304", label: "Stainless Steel 304", density: 7.93 },
  { id: "ss316", label: "Stainless Steel 316", density: 7.98 },
  { id: "ss202", label: "Stainless Steel 202", density: 7.8 },
  { id: "castIron", label: "Cast Iron", density: 7.2 },
  { id: "aluminium", label: "Aluminium", density: 2.7 },
  { id: "brass", label: "Brass", density: 8.5 },
  { id: "copper", label: "Copper", density: 8.96 },
  { id: "bronze", label: "Bronze", density: 8.8 },
  { id: "lead", label: "Lead", density: 11.34 },
  { id: "zinc", label: "Zinc", density: 7.14 },
  { id: "nylon", label: "Nylon", density: 1.15 },
  { id: "pvc", label: "PVC", density: 1.4 },
  { id: "hdpe", label: "HDPE", density: 0.96 },
  { id: "acrylic", label: "Acrylic", density: 1.19 },
  { id: "teak", label: "Teak Wood", density: 0.65 },
  { id: "rubber", label: "Rubber", density: 1.5 },
  { id: "glass", label: "Glass", density: 2.5 },
  { id: "water", label: "Water", density: 1 },
];

export const DEFAULT_MATERIAL_ID = "mildSteel";

/** How a material is listed in the picker. */
export const materialOptionLabel = (m: Material) => `${m.label} — ${m.density} g/cc`;

export interface MensurationInputs {
  shapeId: string;
  unitId: string;
  dimensions: (number | undefined)[];
  quantity?: number;
  materialId?: string;
  customDensity?: number;
}

export const HOLLOW_NOTE = "A hollow section needs a wall thinner than half its outer size.";

const pcs = (q: number) => formatNumber(q, 3);

export function computeMensuration(inputs: MensurationInputs): WorksheetOutcome {
  const shape = SHAPES.find((s) => s.id === inputs.shapeId) ?? SHAPES[0]!;
  const unit = DIMENSION_UNITS.find((u) => u.id === inputs.unitId) ?? DIMENSION_UNITS[0]!;
  const flat = shape.kind === "flat";
  const given = shape.dimensions.map((_, i) => inputs.dimensions[i]);
  const complete = given.every((v): v is number => v != null && v > 0);
  const dims = complete ? (given as number[]).map((v) => v * unit.millimetres) : [];
  if (!complete || (shape.isValid && !shape.isValid(dims))) {
    const note = `Dimensions are read in ${unit.label}.${flat ? "" : ` ${HOLLOW_NOTE}`}`;
    const problem = given.some((v) => v != null && v <= 0)
      ? "Every dimension must be above zero."
      : complete && shape.id === "ring"
        ? "The outer diameter must be larger than the inner diameter."
        : undefined;
    return flat
      ? preview("Area", ["Square foot", "Square inch", "Square centimetre", "Square millimetre"], {
          sectionTitle: "Same area in other units",
          note,
          problem,
        })
      : preview("Weight", ["Grams", "Metric tonne", "Density used", "Volume"], { note, problem });
  }

  const q = effectiveQuantity(inputs.quantity);
  const measure = shape.measure(dims) * q;
  const alsoRows: ResultRow[] = (shape.also ?? []).map((also) => {
    const scale = also.dimension === "length" ? unit.millimetres : unit.millimetres ** 2;
    const suffix = also.dimension === "length" ? unit.label : `${unit.label}²`;
    return { label: also.label, value: num(also.compute(dims) / scale, 4, suffix) };
  });

  if (flat) {
    return ready({
      label: q !== 1 ? `Area for ${pcs(q)} pcs` : "Area",
      value: num(measure / 1_000_000, 6, "m²"),
      sections: [
        {
          title: "Same area in other units",
          rows: [
            { label: "Square foot", value: num(measure / 92_903.04, 6, "ft²") },
            { label: "Square inch", value: num(measure / 645.16, 4, "in²") },
            { label: "Square centimetre", value: num(measure / 100, 4, "cm²") },
            { label: "Square millimetre", value: num(measure, 2, "mm²") },
          ],
        },
        ...(alsoRows.length ? [{ title: "Working", rows: alsoRows }] : []),
      ],
    });
  }

  const material = MATERIALS.find((m) => m.id === inputs.materialId) ?? MATERIALS[0]!;
  const custom = inputs.customDensity != null && inputs.customDensity > 0 ? inputs.customDensity : undefined;
  const density = custom ?? material.density;
  // mm³ ÷ 1,000 is cubic centimetres; × g/cc gives grams; ÷ 1,000 gives kilograms.
  const weightKg = (measure / 1000) * density * 0.001;
  const weightRows: ResultRow[] = [];
  if (q !== 1) weightRows.push({ label: "Weight per piece", value: num(weightKg / q, 4, "kg") });
  weightRows.push(
    { label: "Grams", value: num(weightKg * 1000, 2, "g") },
    { label: "Metric tonne", value: num(weightKg / 1000, 6, "MT") },
    { label: "Density used", value: text(`${formatNumber(density, 4)} g/cc`), hint: custom ? "custom" : material.label },
    ...alsoRows,
  );
  return ready({
    label: q !== 1 ? `Weight for ${pcs(q)} pcs` : "Weight",
    value: num(weightKg, 4, "kg"),
    sections: [
      { title: "Working", rows: weightRows },
      {
        title: "Volume",
        rows: [
          { label: "Cubic centimetres", value: num(measure / 1000, 4, "cc") },
          { label: "Litres", value: num(measure / 1_000_000, 6, "L") },
          { label: "Cubic metres", value: num(measure / 1e9, 9, "m³") },
          { label: "Cubic feet", value: num(measure / 28_316_846.592, 6, "ft³") },
          { label: "Cubic millimetres", value: num(measure, 2, "mm³") },
        ],
      },
    ],
  });
}
