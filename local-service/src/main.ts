import path from "node:path";
import { configFromEnvironment } from "./config.ts";
import { startService } from "./service.ts";

const config = configFromEnvironment(process.env, process.argv.slice(2));
const service = await startService(config);

const relative = (file: string) => path.relative(process.cwd(), file) || file;
const lines = [
  `Vornhal local service listening on ${service.url}`,
  `  web client: ${relative(config.distDir)}${config.testControls ? "   (test controls ON)" : ""}`,
  "  sign in with Company ID and username:",
  ...service.seed.signInHints.map((hint) => `    ${hint.firmUsername} / ${hint.username}  (${hint.role}${hint.firstLogin ? ", first login" : ""})`),
  `  passwords: the demo passwords in ${relative(config.seedFile)}`,
];
const report = service.scaleReport;
if (report) {
  const counts = Object.entries(report.counts).map(([kind, count]) => `${kind} ${count}`);
  lines.push(`  scale seed ${report.seedNumber}: generated in ${report.milliseconds} ms, added ${counts.join(", ")}`);
}
console.log(lines.join("\n"));

const stop = () => {
  // Signal listeners are not awaited: the process exits once the service has closed.
  void service.close().then(() => process.exit(0));
};
process.on("SIGINT", stop);
process.on("SIGTERM", stop);
