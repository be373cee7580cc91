// The version guard runs before any other client code: keep this import first.
import "./app/start/guardVersion";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./styles/global.css";
import { App } from "./App";
import { startDesktopNotifications } from "./app/start/startDesktopNotifications";
import { startClient } from "./app/start/startClient";

startDesktopNotifications();
startClient();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
