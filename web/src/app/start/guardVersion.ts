// Imported first by the entry module, so the version guard runs before any other client code.
import { versionGuard } from "@/core/boot/versionGuard";

versionGuard();
