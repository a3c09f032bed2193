#!/usr/bin/env bash
# The save-key store's kill test: SIGKILLs a process that keeps flushing batches of values into
# the store at random instants, reopens the store after each kill and checks that it opens
# without being set aside (corrupt), that every flushed batch reads back exactly (lost), and that
# no part of an unflushed batch was committed (torn). The writer resumes in the same directory
# for a few kills, so later kills hit a store that has already been killed; then a fresh one.
#
#   tests/kill/store_kill.sh [--kills N | --long] [--build DIR] [--seed S]
#
# Short form by default (50 kills); --long runs 400. Exits non-zero on any fault, or when too few
# kills landed after a commit to prove anything.
set -u

source "$(dirname "$0")/kill_args.sh"
writer="$build/tests/store_kill_writer"
[ -x "$writer" ] || { echo "store_kill: no writer at $writer (build the tests first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/roadside-store-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
echo "store kill test: $kills kills, seed $seed"

corrupt=0 lost=0 torn=0 landed=0 dir=""
for ((k = 0; k < kills; ++k)); do
    if ((k % 5 == 0)); then dir="$work/store-$k"; mkdir -p "$dir"; fi
    delay=$(printf '0.%03d' $((2 + RANDOM % 58)))  # 2 to 59 ms
    "$writer" write "$dir" &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
    status=$?
    if [ "$status" -ne 137 ]; then
        echo "kill $k: the writer ended by itself with status $status" >&2
        exit 1
    fi
    report=$("$writer" check "$dir")
    ok=$?
    read -r _ batch _ wrong _ early _ aside <<<"$report"
    if [ "$ok" -ne 0 ] && [ "$wrong" = 0 ] && [ "$early" = 0 ] && [ "$aside" = 0 ]; then aside=1; fi
    ((corrupt += aside > 0 ? 1 : 0, lost += wrong, torn += early))
    ((batch >= 0)) && ((landed += 1))
    if [ "$ok" -ne 0 ]; then echo "kill $k (after $delay s): $report" >&2; fi
done

printf '\n| kills | corrupt | lost | torn |\n|---|---|---|---|\n| %d | %d | %d | %d |\n' "$kills" "$corrupt" "$lost" "$torn"
echo "$landed of $kills kills came after at least one committed batch"
if ((corrupt + lost + torn > 0)); then echo "store kill test: FAILED" >&2; exit 1; fi
# Most kills must land after some commits, or the test proves nothing (the margin is for a
# machine busy with other tests).
if ((landed < kills / 4)); then echo "store kill test: too few kills came after a commit" >&2; exit 1; fi
echo "store kill test: passed"
