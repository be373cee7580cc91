#!/bin/sh
# Runs a command in a private network namespace of its own when the system allows
# one: its loopback then holds nothing but what the command starts, so the stand-in
# gets the port that the embedded web client's build setting names, whatever else
# runs on this machine. Without one, the command runs as it is (it then checks
# that the port is free).
if unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up 2>/dev/null || true; VORNHAL_E2E_PRIVATE_NETWORK=1 exec "$@"' sh "$@"
fi
exec "$@"
