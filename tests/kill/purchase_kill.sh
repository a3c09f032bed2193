#!/usr/bin/env bash
# The purchase kill test: runs the real game headless, buying coin packs through the shop as a
# player would (shop button, pack, the store's Buy, the thank-you panel's OK) over and over, and
# SIGKILLs it: two kills in three at a random instant, one in three at a named kill point of the
# purchase flow (--kill-at): inside the save store's commit (in this flow the grant's), just after
# it, just after the store recorded a confirmed purchase, and between the grant and the consume.
# After each kill the game starts once more on the same save, lets the store hand over what it
# still owes, and quits. Then:
#   confirmed  the purchases in the store's record (purchases.db): each was confirmed by the
#              player, and the game must grant each exactly once;
#   lost       confirmed purchases without coins (the balance below 10,000 a purchase);
#   doubled    coins granted twice (balance above it);
#   corrupt    a save or record file that was set aside or fails its integrity check.
# A purchase still unconsumed after the restart (the store would hand it over yet again) is a
# fault too, reported below the table.
#
#   tests/kill/purchase_kill.sh [--kills N | --long] [--build DIR] [--seed S]
#
# Short form by default (50 kills); --long runs 400. Exits non-zero on any fault.
set -u

source "$(dirname "$0")/kill_args.sh"
game="$build/app/roadside"
[ -x "$game" ] || { echo "purchase_kill: no game at $game (build it first)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "purchase_kill: the sqlite3 command is needed to read the saves" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/roadside-purchase-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
save=""
RANDOM=$seed
readonly pack=10000  # coins of "coin1"
points=(store-commit store-committed purchase-recorded purchase-granted)

# The buyer: starts in the game world, closes a thank-you panel left from a purchase handed over
# again, opens the shop and buys "coin1" 500 times. That is under a minute of game time, over
# before the station's first thief can come for a share of the balance.
{
    printf 'key-set Uyuyor int 1\nkey-set TutorialFirst int 1\nwait 0.5\n'
    printf 'press CoinShop/SuccessPanel/OkButton\npress HUD/ShopButton\n'
    for ((i = 0; i < 500; ++i)); do
        printf 'press CoinShop/ShopPanel/Coin1Button\npress AppStore/PurchaseDialog/BuyButton\npress CoinShop/SuccessPanel/OkButton\n'
    done
} >"$work/buy.drive"
# The restart: long enough for the store to initialise and hand over what it owes.
printf 'wait 1\nlog-expect "In-App Purchasing successfully initialized"\n' >"$work/restart.drive"

# The game itself, never a shell around it: the kill must reach the game's own process.
run() { exec "$game" --headless --seed "$1" --save-dir "$save" --drive "$2" "${@:3}"; }
query() { sqlite3 -batch -noheader "$1" "$2" 2>&1; }

echo "purchase kill test: $kills kills, seed $seed"
corrupt=0 lost=0 doubled=0 unconsumed=0 stale=0 random=0 targeted=0 selfEnded=0 gap=0 confirmed=0 total=0
declare -A atPoint
for ((k = 0, attempt = 0; k < kills; ++attempt)); do
    if ((attempt > 2 * kills + 20)); then echo "purchase_kill: too many runs ended by themselves" >&2; exit 1; fi
    # A fresh save every 25 kills keeps the balance far from its limit.
    if ((k % 25 == 0)) && [ "$save" != "$work/save-$k" ]; then
        ((total += confirmed))
        ((stale += unconsumed))
        save="$work/save-$k" gap=0 confirmed=0 unconsumed=0
    fi
    extra=() how="random"
    if ((attempt % 3 == 2)); then
        point=${points[$((attempt / 3 % ${#points[@]}))]}
        extra=(--kill-at "$point:$((1 + RANDOM % 25))")
        how="$point"
    fi
    (run "$attempt" "$work/buy.drive" "${extra[@]}" >"$work/buy.out" 2>&1) &
    pid=$!
    if [ "$how" = random ]; then
        sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
        kill -KILL "$pid" 2>/dev/null
    fi
    { wait "$pid"; } 2>/dev/null
    status=$?
    if [ "$status" -ne 137 ]; then
        ((selfEnded += 1))
        echo "run $attempt ($how) ended by itself with status $status" >&2
        if [ "$how" != random ]; then echo "kill point $how was never reached (status $status)" >&2; exit 1; fi
        continue
    fi
    ((k += 1))
    if [ "$how" = random ]; then ((random += 1)); else ((targeted += 1)); atPoint[$how]=$((${atPoint[$how]:-0} + 1)); fi

    if ! (run "$attempt" "$work/restart.drive" >"$work/restart.out" 2>&1); then
        echo "kill $k ($how): the restart failed:" >&2
        cat "$work/restart.out" >&2
        ((corrupt += 1))
        continue
    fi
    bad=0
    for f in "$save"/*; do case "$f" in *.corrupt-*) bad=1 ;; esac; done
    for db in save.db purchases.db; do
        [ "$(query "$save/$db" 'PRAGMA integrity_check')" = ok ] || bad=1
    done
    if ((bad)); then
        echo "kill $k ($how): a save file was set aside or is damaged" >&2
        ((corrupt += 1))
    fi
    confirmed=$(query "$save/purchases.db" 'SELECT count(*) FROM purchases')
    owed=$(query "$save/purchases.db" 'SELECT count(*) FROM purchases WHERE consumed = 0')
    money=$(query "$save/save.db" "SELECT value FROM entries WHERE key = 'MoneyPara'")
    money=${money:-0}
    # What went wrong at this kill alone: the change in the balance's distance from its due.
    now=$((money - confirmed * pack))
    step=$((now - gap))
    gap=$now
    echo "kill $k ($how): confirmed $confirmed owed $owed money $money" >>"$work/kills.log"
    if ((step != 0)); then cp "$work/buy.out" "$work/buy-$k.out"; cp "$work/restart.out" "$work/restart-$k.out"; fi
    if ((step < 0)); then ((lost += -step / pack)); echo "kill $k ($how): $((-step / pack)) purchases lost" >&2; fi
    if ((step > 0)); then ((doubled += step / pack)); echo "kill $k ($how): $((step / pack)) purchases granted twice" >&2; fi
    # Owed after the restart: the store would hand these over yet again.
    if ((owed > unconsumed)); then echo "kill $k ($how): $((owed - unconsumed)) more purchases left unconsumed after the restart" >&2; fi
    unconsumed=$owed
done

printf '\n| kills | corrupt | lost | doubled |\n|---|---|---|---|\n| %d | %d | %d | %d |\n' "$kills" "$corrupt" "$lost" "$doubled"
((total += confirmed, stale += unconsumed))
printf '%d confirmed purchases; %d random kills, %d at kill points (' "$total" "$random" "$targeted"
for p in "${points[@]}"; do printf ' %s %d' "$p" "${atPoint[$p]:-0}"; done
printf ' ); %d runs ended before their kill; %d purchases left unconsumed after a restart\n' "$selfEnded" "$stale"
echo
if ((corrupt + lost + doubled + stale > 0)); then
    trap - EXIT
    echo "purchase kill test: FAILED (the saves and the runs' output are kept in $work)" >&2
    exit 1
fi
if ((total < kills)); then echo "purchase kill test: too few purchases were confirmed to prove anything" >&2; exit 1; fi
echo "purchase kill test: passed"
