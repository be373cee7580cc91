import { z } from "zod";
import { dateValue, nameText, time } from "../common";
import { objectId } from "../objectId";

export const aiProviders = ["gemini", "openrouter", "anthropic", "openai", "deepseek"] as const;
const aiProvider = z.enum(aiProviders);

const taskRoute = z.array(z.object({ provider: aiProvider, model: nameText() })).default(() => []);

/** The assistant's providers and task routing. Keys are held only in their encrypted form. */
export const aiProviderConfigSchema = z.object({
  enabled: z.boolean().default(false),
  providers: z
    .array(
      z.object({
        provider: aiProvider,
        baseUrl: z.string().nullable().default(null),
        keys: z
          .array(
            z.object({
              id: z.string(),
              label: nameText().default(""),
              apiKeyEnc: z.string().nullable().default(null),
            }),
          )
          .default(() => []),
      }),
    )
    .default(() => []),
  tasks: z.object({
    classify: taskRoute,
    extract: taskRoute,
    resolve: taskRoute,
    contradiction: taskRoute,
    ocr: taskRoute,
  }),
  capabilities: z.object({ vision: z.boolean().default(false), pdf: z.boolean().default(false) }),
  pollIntervalMinutes: z.number().nullable().optional(),
  isValid: z.boolean().default(false),
  lastError: z.string().nullable().optional(),
  lastValidatedAt: time.nullable().optional(),
  createdAt: dateValue.optional(),
  updatedAt: dateValue.optional(),
});
export type AiProviderConfig = z.infer<typeof aiProviderConfigSchema>;

/** The mailbox the assistant reads. The refresh token is held only in its encrypted form. */
export const connectedMailAccountSchema = z.object({
  provider: z.enum(["google"]).default("google"),
  emailAddress: z.string(),
  oauthRefreshTokenEnc: z.string(),
  oauthScopes: z.array(z.string()).default(() => []),
  lastProcessedInternalDate: z.number().default(0),
  seenMessageIds: z.array(z.string()).default(() => []),
  ignoredMessageIds: z.array(z.string()).default(() => []),
  isActive: z.boolean().default(true),
  isValid: z.boolean().default(true),
  lastError: z.string().nullable().optional(),
  lastSyncAt: time.nullable().optional(),
  lastSyncCount: z.number().default(0),
  /** The worker holding the mailbox, and until when. */
  leaseOwner: z.string().nullable().optional(),
  leaseUntil: time.optional(),
  connectedBy: objectId,
  createdAt: dateValue.optional(),
  updatedAt: dateValue.optional(),
});
export type ConnectedMailAccount = z.infer<typeof connectedMailAccountSchema>;
