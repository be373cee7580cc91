import { randomBytes } from "node:crypto";

export interface Session {
  /** The value of the HttpOnly cookie. */
  readonly id: string;
  /** The token the client sends as header `sessiontoken`. */
  readonly token: string;
  readonly userId: string;
  readonly firmId: string;
  readonly deviceClass: "pc" | "mobile";
  readonly createdAt: number;
  lastUsedAt: number;
}

const secret = () => randomBytes(32).toString("base64url");

/** Live sessions, held in memory only; a restart signs everyone out. */
export class SessionRegistry {
  private readonly byId = new Map<string, Session>();
  private readonly byToken = new Map<string, Session>();

  constructor(private readonly idleMs: number) {}

  open(userId: string, firmId: string, deviceClass: "pc" | "mobile"): Session {
    const now = Date.now();
    const session: Session = { id: secret(), token: secret(), userId, firmId, deviceClass, createdAt: now, lastUsedAt: now };
    this.byId.set(session.id, session);
    this.byToken.set(session.token, session);
    return session;
  }

  private live(session: Session | undefined): Session | undefined {
    if (!session) return undefined;
    if (Date.now() - session.lastUsedAt > this.idleMs) {
      this.end(session);
      return undefined;
    }
    session.lastUsedAt = Date.now();
    return session;
  }

  byCookie(id: string | undefined): Session | undefined {
    return id ? this.live(this.byId.get(id)) : undefined;
  }

  byHeaderToken(token: string | undefined): Session | undefined {
    return token ? this.live(this.byToken.get(token)) : undefined;
  }

  ofUser(userId: string): Session[] {
    return [...this.byId.values()].filter((session) => session.userId === userId);
  }

  end(session: Session): void {
    this.byId.delete(session.id);
    this.byToken.delete(session.token);
  }

  /** Ends every session and returns them, so their sockets can be closed. */
  clearAndList(): Session[] {
    const all = [...this.byId.values()];
    this.byId.clear();
    this.byToken.clear();
    return all;
  }
}
