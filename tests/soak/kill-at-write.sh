#!/usr/bin/env bash
# Kill-at-write soak test: plays whole classic games headless in a loop on one data folder and kills the
# game (SIGKILL) at random moments, every other time right when a save is being written (its temporary
# file exists). After every kill it checks that
#   - the save decodes and its digest holds (volt-savecheck),
#   - it keeps at least the progress of the last completed save (the metres of every recorded game),
#   - the next start keeps exactly that progress, replaces nothing and leaves no temporary file.
#
#   tests/soak/kill-at-write.sh [BUILD_DIR [KILLS]]    default build, 200 kills
#
# Prints the kills, the kills inside a write and the saves lost; exit status 1 when a save was lost.
set -u

BUILD=${1:-build}
KILLS=${2:-200}
VOLT="$BUILD/volt"
CHECK="$BUILD/tests/volt-savecheck"
MEDIA="$BUILD/media"
for f in "$VOLT" "$CHECK"; do
  [ -x "$f" ] || { echo "kill-at-write: $f not built (make build)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/volt-kill-XXXXXX")
data="$work/data"
mkdir -p "$data"
trap 'rm -rf "$work"' EXIT

# One classic game: three launches, taps through the popups, the results board.
launch='wait launch_start
frames 2
down 640 360
frames 6
up 640 360
frames 2
down 640 360
frames 20
up 640 360
'
{
  printf '%s%s%s' "$launch" "$launch" "$launch"
  printf 'wait launch_end\nframes 150\n'
  for _ in 1 2 3 4 5 6; do printf 'tap 640 360\nframes 20\n'; done
  printf 'frames 80\n'
} > "$work/game.txt"
printf 'wait screen\nframes 3\n' > "$work/start.txt"

# The metres a save holds ("" when it does not pass the check).
metres() { "$CHECK" "$data" | sed -n 's/^ok .*metros=\([^ ]*\).*/\1/p'; }
# The sum of the totals of the games recorded in an event log.
recorded() { grep '"event":"game_end"' "$1" | sed 's/.*"total":\([^,}]*\).*/\1/' | awk '{s += $1} END {printf "%.17g", s + 0}'; }
temporaries() { compgen -G "$data/.*.tmp-*" > /dev/null; }

kills=0 inside=0 lost=0 completed=0 run=0
progress=0 saved=0
while [ "$kills" -lt "$KILLS" ]; do
  run=$((run + 1))
  # A game killed before it opened its log must not count the games of the run before.
  rm -f "$work/events.jsonl" "$work/next.jsonl"
  touch "$work/events.jsonl" "$work/next.jsonl"
  "$VOLT" --headless --media "$MEDIA" --data-dir "$data" --script "$work/game.txt" --events "$work/events.jsonl" \
    --start clasico --seed "$run" --size 1280x720 --max-frames 20000 > "$work/out.txt" 2>&1 &
  pid=$!
  if [ $((run % 2)) -eq 0 ]; then
    # Inside a write: as soon as a temporary file shows up.
    while kill -0 "$pid" 2> /dev/null; do
      if temporaries; then kill -9 "$pid" 2> /dev/null; break; fi
    done
  else
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    kill -9 "$pid" 2> /dev/null
  fi
  wait "$pid" 2> /dev/null
  status=$?
  if [ "$status" -ne 137 ]; then
    # The game ended by itself before the kill.
    completed=$((completed + 1))
    if [ "$status" -ne 0 ]; then echo "kill-at-write: run $run failed ($status):" >&2; cat "$work/out.txt" >&2; exit 1; fi
  else
    kills=$((kills + 1))
    temporaries && inside=$((inside + 1))
  fi

  # The save after the kill, and what the games of this run recorded before it.
  after=$(metres)
  expected=$(awk -v p="$progress" -v r="$(recorded "$work/events.jsonl")" 'BEGIN {printf "%.17g", p + r}')
  failure=""
  if [ "$saved" -eq 0 ] && [ ! -e "$data/volt.dat" ]; then
    # Killed before the first save was ever written: there is nothing to lose yet.
    after=0
  elif [ -z "$after" ]; then
    failure="the save does not pass the check: $("$CHECK" "$data")"
  elif ! awk -v a="$after" -v e="$expected" 'BEGIN {exit !(a + 1e-6 >= e)}'; then
    failure="the save holds $after m, the recorded games $expected m"
  else
    # The next start keeps it as it is.
    "$VOLT" --headless --media "$MEDIA" --data-dir "$data" --script "$work/start.txt" --events "$work/next.jsonl" \
      > "$work/next.txt" 2>&1 || failure="the next start failed: $(cat "$work/next.txt")"
    if grep -q '"event":"save_reset"' "$work/next.jsonl"; then failure="the next start replaced the save"; fi
    if temporaries; then failure="temporary files remain after the next start: $(ls -a "$data")"; fi
    [ "$(metres)" = "$after" ] || failure="the next start holds $(metres) m instead of $after m"
  fi
  if [ -n "$failure" ]; then
    lost=$((lost + 1))
    echo "kill-at-write: run $run: save lost: $failure" >&2
    cp -r "$data" "$work/../volt-kill-lost-$run" 2> /dev/null
    # Go on from a fresh folder.
    rm -rf "$data"; mkdir -p "$data"; progress=0 saved=0
  else
    progress=$after
    [ -e "$data/volt.dat" ] && saved=1
  fi
  [ $((run % 50)) -eq 0 ] && echo "kill-at-write: $run runs, $kills kills ($inside inside a write), $lost saves lost"
done

echo "kill-at-write: $kills kills, $inside inside a write, $completed runs ended by themselves, $lost saves lost" \
     "(final progress ${progress} m)"
[ "$lost" -eq 0 ]
