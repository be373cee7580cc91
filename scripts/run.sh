#!/usr/bin/env bash
# `make run`: starts the local stand-in service, then opens the desktop window on
# it. Without a display it says so and prints the address a browser can use.
#   scripts/run.sh <service port> <build dir>
set -euo pipefail

port="${1:-8787}"
build_dir="${2:-build}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case "$build_dir" in /*) ;; *) build_dir="$root/$build_dir" ;; esac
host="$build_dir/src/host/vornhal"
address="http://127.0.0.1:${port}/"

service_pid=""
stop_service() {
  if [ -n "$service_pid" ] && kill -0 "$service_pid" 2>/dev/null; then
    # npm starts the server in a process group of its own (setsid below).
    kill -TERM -- "-$service_pid" 2>/dev/null || kill -TERM "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT
trap 'exit 130' INT TERM

if [ -f "$root/local-service/package.json" ]; then
  echo "Starting the local service on ${address}"
  (cd "$root/local-service" && VORNHAL_SERVICE_PORT="$port" exec setsid npm start) &
  service_pid=$!
  for _ in $(seq 1 150); do
    if ! kill -0 "$service_pid" 2>/dev/null; then
      echo "The local service stopped during start-up." >&2
      exit 1
    fi
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
    sleep 0.2
  done
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "The local service did not answer on port ${port}." >&2
    exit 1
  fi
else
  echo "No local service in this checkout (local-service/package.json is missing)."
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available, so the desktop window cannot open."
  if [ -n "$service_pid" ]; then
    echo "Open the client in a browser at: ${address}"
    echo "Press Ctrl+C to stop the service."
    wait "$service_pid"
  fi
  exit 0
fi

if [ ! -x "$host" ]; then
  echo "The desktop host is not built: $host is missing." >&2
  exit 1
fi
echo "Opening the desktop window (the service stops when it closes)."
"$host"
