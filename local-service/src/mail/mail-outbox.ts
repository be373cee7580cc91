/** A mail the real service would send. The stand-in sends nothing; tests read what was "sent". */
export interface OutgoingMail {
  readonly to: string;
  readonly subject: string;
  readonly kind: "password-recovery-code" | "username-recovery";
  readonly firmUsername: string;
  readonly username: string;
  /** Only kept when test controls are on; otherwise the secret is dropped at once. */
  readonly recoveryCode?: string;
}

export class MailOutbox {
  private mails: OutgoingMail[] = [];

  constructor(private readonly keepSecrets: boolean) {}

  send(mail: OutgoingMail): void {
    const kept = this.keepSecrets ? mail : { ...mail, recoveryCode: undefined };
    this.mails.push(kept);
    if (this.mails.length > 100) this.mails.shift();
  }

  lastRecoveryCode(firmUsername: string, username: string): string | undefined {
    for (let i = this.mails.length - 1; i >= 0; i -= 1) {
      const mail = this.mails[i]!;
      if (mail.kind === "password-recovery-code" && mail.firmUsername === firmUsername && mail.username === username) {
        return mail.recoveryCode;
      }
    }
    return undefined;
  }

  clear(): void {
    this.mails = [];
  }
}
