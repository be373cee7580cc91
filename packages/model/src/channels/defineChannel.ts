import type { z } from "zod";
import type { PubSubBus } from "./pubSubBus";

export interface PlainChannel<S extends z.ZodType> {
  readonly name: string;
  readonly shape: S;
  /** Validates and publishes; does nothing while the bus is not open. */
  publish(bus: PubSubBus, message: z.input<S>): void;
  subscribe(bus: PubSubBus, handler: (message: z.output<S>) => void): () => void;
}

export interface KeyedChannel<S extends z.ZodType, P extends Record<string, string>> {
  readonly name: string;
  readonly shape: S;
  key(params: P): string;
  publish(bus: PubSubBus, params: P, message: z.input<S>): void;
  subscribe(bus: PubSubBus, params: P, handler: (message: z.output<S>) => void): () => void;
}

function publishOn<S extends z.ZodType>(bus: PubSubBus, key: string, shape: S, message: z.input<S>): void {
  if (!bus.isOpen) return;
  bus.publish(key, JSON.stringify(shape.parse(message)));
}

/**
 * What is wrong with a refused message, in field names only: the parser's error can quote
 * the text, and some channels carry session and auth tokens.
 */
function refusedFields(error: z.ZodError): string {
  const paths = new Set(error.issues.map((issue) => (issue.path.length > 0 ? issue.path.join(".") : "(message)")));
  return `fields ${[...paths].join(", ")}`;
}

function subscribeOn<S extends z.ZodType>(
  bus: PubSubBus,
  key: string,
  shape: S,
  warning: string,
  handler: (message: z.output<S>) => void,
): () => void {
  return bus.subscribe(key, (text) => {
    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      console.warn(warning, "not JSON");
      return;
    }
    const result = shape.safeParse(parsed);
    if (!result.success) {
      console.warn(warning, refusedFields(result.error));
      return;
    }
    handler(result.data);
  });
}

export function definePlainChannel<S extends z.ZodType>(name: string, shape: S): PlainChannel<S> {
  const warning = `[pubsub:${name}] invalid message:`;
  return Object.freeze({
    name,
    shape,
    publish: (bus: PubSubBus, message: z.input<S>) => publishOn(bus, name, shape, message),
    subscribe: (bus: PubSubBus, handler: (message: z.output<S>) => void) => subscribeOn(bus, name, shape, warning, handler),
  });
}

export function defineKeyedChannel<S extends z.ZodType, P extends Record<string, string>>(
  name: string,
  shape: S,
  key: (params: P) => string,
): KeyedChannel<S, P> {
  return Object.freeze({
    name,
    shape,
    key,
    publish: (bus: PubSubBus, params: P, message: z.input<S>) => publishOn(bus, key(params), shape, message),
    subscribe: (bus: PubSubBus, params: P, handler: (message: z.output<S>) => void) => {
      const busKey = key(params);
      return subscribeOn(bus, busKey, shape, `[pubsub:${name}] invalid message on ${busKey}:`, handler);
    },
  });
}
