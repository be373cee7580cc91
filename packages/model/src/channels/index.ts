export type { PubSubBus } from "./pubSubBus";
export { defineKeyedChannel, definePlainChannel, type KeyedChannel, type PlainChannel } from "./defineChannel";
export * from "./serviceChannels";
