/** The Units worksheet: conversion tables and the conversion itself. */
import { formatNumber } from "./formatters";
import { num, preview, ready, type WorksheetOutcome } from "./worksheet";

export interface UnitDefinition {
  key: string;
  label: string;
  symbol: string;
  /** Multiplier to the category's base unit (unused for temperature). */
  factor: number;
}

export interface UnitCategory {
  id: string;
  label: string;
  defaultFrom: string;
  defaultTo: string;
  units: UnitDefinition[];
}

const unit = (key: string, label: string, symbol: string, factor = 1): UnitDefinition => ({
  key,
  label,
  symbol,
  factor,
});

export const UNIT_CATEGORIES: UnitCategory[] = [
  {
    id: "length",
    label: "Length",
    defaultFrom: "mm",
    defaultTo: "inch",
    units: [
      unit("mm", "Millimetre (mm)", "mm", 0.001),
      unit("cm", "Centimetre (cm)", "cm", 0.01),
      unit("m", "Metre (m)", "m", 1),
      unit("km", "Kilometre (km)", "km", 1000),
      unit("inch", "Inch (in)", "in", 0.0254),
      unit("ft", "Foot (ft)", "ft", 0.3048),
      unit("yd", "Yard (yd)", "yd", 0.9144),
      unit("mile", "Mile (mi)", "mi", 1609.344),
      unit("micron", "Micron (µm)", "µm", 0.000001),
      unit("mil", "Mil / thou", "mil", 0.0000254),
    ],
  },
  {
    id: "weight",
    label: "Weight",
    defaultFrom: "kg",
    defaultTo: "lb",
    units: [
      unit("mg", "Milligram (mg)", "mg", 0.000001),
      unit("g", "Gram (g)", "g", 0.001),
      unit("kg", "Kilogram (kg)", "kg", 1),
      unit("quintal", "Quintal", "qtl", 100),
      unit("tonne", "Metric Tonne (MT)", "MT", 1000),
      unit("lb", "Pound (lb)", "lb", 0.45359237),
      unit("oz", "Ounce (oz)", "oz", 0.028349523125),
      unit("ton_us", "Short Ton (US)", "ton (US)", 907.18474),
      unit("ton_uk", "Long Ton (UK)", "ton (UK)", 1016.0469088),
    ],
  },
  {
    id: "area",
    label: "Area",
    defaultFrom: "sqm",
    defaultTo: "sqft",
    units: [
      unit("sqmm", "Square Millimetre (mm²)", "mm²", 0.000001),
      unit("sqcm", "Square Centimetre (cm²)", "cm²", 0.0001),
      unit("sqm", "Square Metre (m²)", "m²", 1),
      unit("sqkm", "Square Kilometre (km²)", "km²", 1000000),
      unit("sqin", "Square Inch (in²)", "in²", 0.00064516),
      unit("sqft", "Square Foot (ft²)", "ft²", 0.09290304),
      unit("sqyd", "Square Yard (yd²)", "yd²", 0.83612736),
      unit("acre", "Acre (ac)", "ac", 4046.8564224),
      unit("hectare", "Hectare (ha)", "ha", 10000),
      unit("guntha", "Guntha", "guntha", 101.17141056),
      unit("bigha", "Bigha (standard 1600 yd²)", "bigha", 1337.803776),
    ],
  },
  {
    id: "volume",
    label: "Volume",
    defaultFrom: "l",
    defaultTo: "galus",
    units: [
      unit("ml", "Millilitre (mL)", "mL", 0.000001),
      unit("l", "Litre (L)", "L", 0.001),
      unit("cum", "Cubic Metre (m³)", "m³", 1),
      unit("cucm", "Cubic Centimetre (cc)", "cc", 0.000001),
      unit("cumm", "Cubic Millimetre (mm³)", "mm³", 0.000000001),
      unit("cuin", "Cubic Inch (in³)", "in³", 0.000016387064),
      unit("cuft", "Cubic Foot (ft³)", "ft³", 0.028316846592),
      unit("galus", "Gallon (US)", "gal (US)", 0.003785411784),
      unit("galuk", "Gallon (UK)", "gal (UK)", 0.00454609),
    ],
  },
  {
    id: "temperature",
    label: "Temperature",
    defaultFrom: "c",
    defaultTo: "f",
    units: [unit("c", "Celsius (°C)", "°C"), unit("f", "Fahrenheit (°F)", "°F"), unit("k", "Kelvin (K)", "K")],
  },
  {
    id: "pressure",
    label: "Pressure",
    defaultFrom: "bar",
    defaultTo: "psi",
    units: [
      unit("pa", "Pascal (Pa)", "Pa", 1),
      unit("kpa", "Kilopascal (kPa)", "kPa", 1000),
      unit("mpa", "Megapascal (MPa)", "MPa", 1000000),
      unit("bar", "Bar", "bar", 100000),
      unit("psi", "PSI (lbf/in²)", "psi", 6894.757293168),
      unit("kgcm2", "kg/cm²", "kg/cm²", 98066.5),
      unit("atm", "Atmosphere (atm)", "atm", 101325),
      unit("mmhg", "mm of Mercury", "mmHg", 133.322387415),
      unit("mmwc", "mm Water Column", "mmWC", 9.80665),
    ],
  },
  {
    id: "power",
    label: "Power",
    defaultFrom: "hp",
    defaultTo: "kw",
    units: [
      unit("w", "Watt (W)", "W", 1),
      unit("kw", "Kilowatt (kW)", "kW", 1000),
      unit("mw", "Megawatt (MW)", "MW", 1000000),
      unit("hp", "Horsepower (metric)", "hp", 735.49875),
      unit("bhp", "Brake HP (mechanical)", "bhp", 745.6998715822702),
      unit("kcalh", "Kilocalorie / hour", "kcal/h", 1.163),
      unit("btuh", "BTU / hour", "BTU/h", 0.29307107017222),
      unit("tr", "Ton of Refrigeration", "TR", 3516.8528420667),
    ],
  },
  {
    id: "flow",
    label: "Flow Rate",
    defaultFrom: "lpm",
    defaultTo: "m3h",
    units: [
      unit("lps", "Litre / second", "L/s", 0.001),
      unit("lpm", "Litre / minute", "L/min", 0.001 / 60),
      unit("lph", "Litre / hour", "L/h", 0.001 / 3600),
      unit("m3h", "Cubic Metre / hour", "m³/h", 1 / 3600),
      unit("m3s", "Cubic Metre / second", "m³/s", 1),
      unit("gpm", "Gallon (US) / minute", "gpm", 0.003785411784 / 60),
      unit("cfm", "Cubic Foot / minute", "cfm", 0.028316846592 / 60),
    ],
  },
  {
    id: "speed",
    label: "Speed",
    defaultFrom: "kmph",
    defaultTo: "mph",
    units: [
      unit("mps", "Metre / second", "m/s", 1),
      unit("kmph", "Kilometre / hour", "km/h", 1 / 3.6),
      unit("mph", "Mile / hour", "mph", 0.44704),
      unit("fps", "Foot / second", "ft/s", 0.3048),
      unit("knot", "Knot", "kn", 0.514444444444),
    ],
  },
  {
    id: "time",
    label: "Time",
    defaultFrom: "hr",
    defaultTo: "min",
    units: [
      unit("sec", "Second", "s", 1),
      unit("min", "Minute", "min", 60),
      unit("hr", "Hour", "h", 3600),
      unit("day", "Day", "d", 86400),
      unit("week", "Week", "wk", 604800),
      unit("month", "Month (30 days)", "mo", 2592000),
      unit("year", "Year (365 days)", "yr", 31536000),
    ],
  },
];

export const UNIT_RESULT_DECIMALS = 8;

export function findCategory(categoryId: string | undefined): UnitCategory | undefined {
  return UNIT_CATEGORIES.find((c) => c.id === categoryId);
}

function toCelsius(value: number, from: string): number {
  if (from === "f") return ((value - 32) * 5) / 9;
  if (from === "k") return value - 273.15;
  return value;
}

function fromCelsius(celsius: number, to: string): number {
  if (to === "f") return (celsius * 9) / 5 + 32;
  if (to === "k") return celsius + 273.15;
  return celsius;
}

/** Converts a value between two units of one category; undefined for an unknown unit. */
export function convertUnit(value: number, categoryId: string, fromKey: string, toKey: string): number | undefined {
  const category = findCategory(categoryId);
  const from = category?.units.find((u) => u.key === fromKey);
  const to = category?.units.find((u) => u.key === toKey);
  if (!category || !from || !to) return undefined;
  if (category.id === "temperature") return fromCelsius(toCelsius(value, from.key), to.key);
  return (value * from.factor) / to.factor;
}

export interface UnitInputs {
  categoryId?: string;
  value?: number;
  from?: string;
  to?: string;
}

export function computeUnits({ categoryId, value, from, to }: UnitInputs): WorksheetOutcome {
  const category = findCategory(categoryId);
  const label = category ? `Same value in every ${category.label} unit` : "Same value in every unit";
  const converted = category && value != null && from && to ? convertUnit(value, category.id, from, to) : undefined;
  if (!category || value == null || converted == null) {
    return preview("Converted value", category?.units.map((u) => u.label) ?? [], { sectionTitle: label });
  }
  const fromUnit = category.units.find((u) => u.key === from)!;
  const toUnit = category.units.find((u) => u.key === to)!;
  return ready({
    label: `${formatNumber(value, 10)} ${fromUnit.symbol} equals`,
    value: num(converted, UNIT_RESULT_DECIMALS, toUnit.symbol),
    sections: [
      {
        title: label,
        rows: category.units.map((u) => ({
          label: u.label,
          value: num(convertUnit(value, category.id, fromUnit.key, u.key)!, UNIT_RESULT_DECIMALS, u.symbol),
        })),
      },
    ],
  });
}
