#!/usr/bin/env bash
# Runs make targets one after another, as `make a b c` would, and prints how long each took
# when the run ends, also when a stage fails (the stages after it are listed as not run).
# Usage: timed-stages.sh <make command> -- <target>...
set -uo pipefail

make_command=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do make_command+=("$1"); shift; done
[ $# -gt 0 ] && shift
stages=("$@")
if [ ${#make_command[@]} -eq 0 ] || [ ${#stages[@]} -eq 0 ]; then
  echo "usage: $0 <make command> -- <target>..." >&2
  exit 2
fi

results=()
failed=""
run_start=$SECONDS

format_time() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

print_table() {
  echo
  echo "Stage times ($(nproc) cores):"
  printf '  %-14s %8s  %s\n' stage "min:s" result
  for line in "${results[@]}"; do echo "$line"; done
  printf '  %-14s %8s\n' total "$(format_time $((SECONDS - run_start)))"
}

# An interrupted run still shows what it got through.
trap 'results+=("$(printf "  %-14s %8s  %s" "${current:-?}" "" interrupted)"); print_table; exit 130' INT TERM

status=0
for stage in "${stages[@]}"; do
  if [ -n "$failed" ]; then
    results+=("$(printf '  %-14s %8s  %s' "$stage" "" "not run")")
    continue
  fi
  current=$stage
  start=$SECONDS
  "${make_command[@]}" "$stage"
  status=$?
  elapsed=$((SECONDS - start))
  if [ $status -eq 0 ]; then
    results+=("$(printf '  %-14s %8s  %s' "$stage" "$(format_time $elapsed)" ok)")
  else
    results+=("$(printf '  %-14s %8s  %s' "$stage" "$(format_time $elapsed)" "FAILED ($status)")")
    failed=$stage
  fi
done

print_table
[ -z "$failed" ] || exit 1
