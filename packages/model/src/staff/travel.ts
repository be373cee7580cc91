import { z } from "zod";
import { dateValue, longText, requiredText } from "../common";
import { objectId } from "../objectId";
import { reviewFields } from "./attendance";
import { MONTH_YEAR_PATTERN } from "./expenses";

export const travelStopSchema = z.object({
  locationName: requiredText(),
  placeId: z.string().optional(),
  lat: z.number().optional(),
  lon: z.number().optional(),
  arrivalTime: z.string().optional(),
  departureTime: z.string().optional(),
  remark: longText().default(""),
});
export type TravelStop = z.infer<typeof travelStopSchema>;

export const transportModes = ["own_vehicle", "public", "company_vehicle", "walk"] as const;

export const travelEntrySchema = z
  .object({
    userId: objectId,
    date: dateValue,
    stops: z.array(travelStopSchema).min(2, { error: "At least 2 stops required" }),
    /** Distance of each leg between consecutive stops. */
    distances: z.array(z.number().min(0)),
    modeOfTransport: z.enum(transportModes),
    appliedPetrolRate: z.number().min(0),
    calculatedCost: z.number().min(0),
    status: z.enum(["pending", "approved", "rejected"]).default("pending"),
    ...reviewFields,
    notes: longText().default(""),
    attachments: z.array(z.string()).default(() => []),
  })
  .superRefine((entry, ctx) => {
    if (entry.distances.length !== entry.stops.length - 1) {
      ctx.addIssue({
        code: "custom",
        path: ["distances"],
        message: "distances.length must equal stops.length - 1",
      });
    }
  });
export type TravelEntry = z.infer<typeof travelEntrySchema>;

/** A cached distance between two map places. */
export const distanceCacheEntrySchema = z.object({
  fromPlaceId: z.string().min(1),
  toPlaceId: z.string().min(1),
  distanceKm: z.number().min(0),
  durationSec: z.number().min(0),
  source: z.enum(["places", "routes"]),
  cachedAt: dateValue,
  expiresAt: dateValue,
});
export type DistanceCacheEntry = z.infer<typeof distanceCacheEntrySchema>;

export const mapsConfigSchema = z.object({
  cacheTtlDays: z.union([z.literal(30), z.literal(60), z.literal(90), z.literal(120)]).default(30),
  lastUpdatedBy: objectId.optional(),
  lastUpdatedAt: dateValue.optional(),
});
export type MapsConfig = z.infer<typeof mapsConfigSchema>;

const callCount = z.number().int().min(0).default(0);

/** Map-service calls in one month. */
export const mapsUsageSchema = z.object({
  monthYear: z.string().regex(MONTH_YEAR_PATTERN),
  placesAutocompleteCount: callCount,
  placesDetailsCount: callCount,
  routesCount: callCount,
  totalCount: callCount,
});
export type MapsUsage = z.infer<typeof mapsUsageSchema>;
