#!/usr/bin/env bash
# The game in a real X window, driven like a person's mouse: Xvfb with openbox, xdotool.
# Each run records its input (--record); the recording is replayed headless with a trace, and the
# screen changes in the trace prove what the clicks did. Exits 77 (skipped) with a clear line
# where Xvfb, openbox or xdotool is missing.
# Usage: xvfb_check.sh GAME_BINARY SOURCE_DIR [BUILD_DIR]
set -uo pipefail
game="$(realpath "$1")"
src="$(realpath "$2")"
build="$(realpath "${3:-$(dirname "$game")}")"
for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs Xvfb, openbox, xdotool, xprop)"
    exit 77
  fi
done
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

display_num=$((90 + RANDOM % 100))
start_x() {  # WIDTH HEIGHT
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  pids=()
  sleep 0.3
  Xvfb ":$display_num" -screen 0 "${1}x${2}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$display_num"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_PICTURES_DIR="$work/pictures"
export SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"

# Starts the game with ARGS, waits for its window and the loading tick; sets gpid and wid.
launch() {
  "$game" --seed 1 --record "$work/rec.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" &
  gpid=$!
  wid="$(xdotool search --sync --name '^MIRALUX3$' | head -1)"
  sleep 2
}
# Ends the game as a window manager would; checks the exit status.
close() {
  xdotool windowclose "$wid" 2>/dev/null || xdotool windowkill "$wid"
  local status=0
  wait "$gpid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status after windowclose ($(head -3 "$work/err.txt"))"
}
# How often the screen changed in a headless replay of the recording.
screen_changes() {
  local last frames
  last="$(tail -1 "$work/rec.txt" | cut -d' ' -f1)"
  frames=$((last + 5))
  (cd "$build" && "$game" --headless --frames "$frames" --input "$work/rec.txt" \
    --trace "$work/trace.jsonl" >/dev/null 2>&1)
  # The first change is the loading tick's, from the start screen to the board.
  grep -o '"ScreenState":[0-9]*' "$work/trace.jsonl" | uniq | tail -n +3 | wc -l
}
# N clicks alternating HILFE and SPIEL at picture coordinates scaled by P percent, offset by
# (OX, OY).
click_buttons() {  # N P OX OY
  for i in $(seq "$1"); do
    if [ $((i % 2)) -eq 1 ]; then x=253; else x=155; fi
    xdotool mousemove --window "$wid" $(($3 + x * $2 / 100)) $(($4 + 27 * $2 / 100)) click 1
    sleep 0.15
  done
}
shot() { import -window root "$work/$1.png" 2>/dev/null || xwd -root -silent >"$work/$1.xwd" 2>/dev/null; }

start_x 1280 720

# 20 quick clicks at scale 1, then F12 and windowclose.
launch --window
click_buttons 20 100 0 0
xdotool key --window "$wid" F12
sleep 0.4
close "scale 1"
n="$(screen_changes)"
[ "$n" -eq 20 ] || fail "scale 1: 20 clicks on HILFE/SPIEL changed the screen $n times"
ls "$XDG_PICTURES_DIR"/miralux3/*.png >/dev/null 2>&1 || fail "F12 wrote no PNG"
grep -q "screenshot saved" "$work/out.txt" || fail "F12 did not say where the screenshot went"

# Clicks made while paused (P) do nothing, during the pause or after it.
launch --window
xdotool key --window "$wid" p
sleep 0.3
click_buttons 4 100 0 0
xdotool key --window "$wid" p
sleep 0.5
close "paused clicks"
n="$(screen_changes)"
[ "$n" -eq 0 ] || fail "4 clicks while paused changed the screen $n times"

# A click followed at once by a move still chooses where it was.
launch --window
for i in $(seq 10); do
  if [ $((i % 2)) -eq 1 ]; then x=253; else x=155; fi
  xdotool mousemove --window "$wid" "$x" 27 click 1 mousemove --window "$wid" 400 300
  sleep 0.15
done
close "click then move"
n="$(screen_changes)"
[ "$n" -eq 10 ] || fail "click then move: 10 clicks changed the screen $n times"

# Scale 2 needs a screen larger than 1600 x 1200.
start_x 2000 1400
# Scale 2, then a resize to 1000 x 700 (pixel: scale 1 with bars of 100 and 50).
launch --window --scale 2 --scaling pixel
click_buttons 4 200 0 0
xdotool windowsize "$wid" 1000 700
sleep 0.5
click_buttons 4 100 100 50
close "scale 2 and resize"
n="$(screen_changes)"
[ "$n" -eq 8 ] || fail "scale 2 / 1000x700: 8 clicks changed the screen $n times"

start_x 1280 720
# Alt+Enter twice comes back to the window of the same size.
launch --window
before="$(xdotool getwindowgeometry "$wid" | grep Geometry)"
xdotool key --window "$wid" alt+Return
sleep 0.6
full="$(xdotool getwindowgeometry "$wid" | grep Geometry)"
xdotool key --window "$wid" alt+Return
sleep 0.6
after="$(xdotool getwindowgeometry "$wid" | grep Geometry)"
close "alt+enter"
[ "$full" != "$before" ] || fail "Alt+Enter did not change the window ($before)"
[ "$after" = "$before" ] || fail "Alt+Enter twice: $before became $after"

# Full screen at 1280 x 720 (pixel: scale 1, centred) and 1920 x 1080 (sharp: 1.8 times,
# filling the height; smooth the same).
for run in "1280 720 pixel 100 240 60" "1920 1080 sharp 180 240 0" "1920 1080 smooth 180 240 0"; do
  set -- $run
  start_x "$1" "$2"
  launch --scaling "$3"
  click_buttons 6 "$4" "$5" "$6"
  close "full screen $1x$2 $3"
  n="$(screen_changes)"
  [ "$n" -eq 6 ] || fail "full screen $1x$2 $3: 6 clicks changed the screen $n times"
done

# On 1280 x 1024, --scale 8 becomes the largest window that fits, inside the screen, said in one
# line; the window carries our icon and the desktop file's name as its class.
start_x 1280 1024
launch --window --scale 8
eval "$(xdotool getwindowgeometry --shell "$wid")"
props="$(xprop -id "$wid" WM_CLASS _NET_WM_ICON 2>/dev/null | head -3)"
close "scale 8"
[ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 1024 ] && [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] &&
  [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
  fail "--scale 8 on 1280x1024: window ${WIDTH}x${HEIGHT} at ($X, $Y)"
grep -q -- "--scale 8 does not fit the screen" "$work/err.txt" ||
  fail "--scale 8 on 1280x1024 did not say it was reduced: $(head -3 "$work/err.txt")"
echo "$props" | grep -q 'WM_CLASS(STRING) = "io.github.miralux3.Miralux3"' ||
  fail "window class: $(echo "$props" | head -1)"
echo "$props" | grep -q 'Icon (64 x 64)' || fail "no 64 x 64 window icon"
grep -q '^StartupWMClass=io.github.miralux3.Miralux3$' "$src/data/io.github.miralux3.Miralux3.desktop" ||
  fail "the desktop file's StartupWMClass is not the window class"

# With no sound device, at most one line about sound.
start_x 1280 720
SDL_AUDIODRIVER=alsa AUDIODEV=nonexistent launch --window
close "no sound"
lines="$(grep -c . "$work/err.txt")"
[ "$lines" -le 1 ] || fail "stderr has $lines lines: $(cat "$work/err.txt")"

# SIGTERM ends the game with 0 and a complete recording.
launch --window
click_buttons 2 100 0 0
kill -TERM "$gpid"
status=0
wait "$gpid" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM: exit status $status"
n="$(screen_changes)"
[ "$n" -eq 2 ] || fail "SIGTERM: the recording holds $n screen changes, not 2"

# A person's game (START, two takes and drops) recorded in a window, watched again in a window
# (the replay ends by itself) and replayed headless: the same state to the last byte, and
# stones were placed.
launch --window --dump "$work/played.json"
xdotool mousemove --window "$wid" 51 200 click 1
sleep 5.5
for column in 178 199; do
  xdotool mousemove --window "$wid" 150 132 click 1
  sleep 0.3
  xdotool mousemove --window "$wid" "$column" 294 click 1 mousemove --window "$wid" 700 500
  sleep 1.5
done
close "played game"
"$game" --window --replay "$work/rec.txt" --dump "$work/watched.json" >/dev/null 2>"$work/err.txt" ||
  fail "--replay in a window: $(head -3 "$work/err.txt")"
end="$(tail -1 "$work/rec.txt" | cut -d' ' -f1)"
(cd "$build" && "$game" --headless --frames "$end" --input "$work/rec.txt" \
  --dump "$work/headless.json" >/dev/null 2>&1) || fail "headless replay of the played game"
cmp -s "$work/played.json" "$work/watched.json" || fail "the window replay's dump differs"
cmp -s "$work/played.json" "$work/headless.json" || fail "the headless replay's dump differs"
grep -q '"StonesPlaced": *[1-9]' "$work/played.json" || fail "the played game placed no stone"

# A top-level value of a state dump.
value() { grep -o "\"$1\": *[^,]*" "$2" | head -1 | sed 's/.*: *//'; }
# The recording replayed headless, in a game folder of its own, gives the window's dump.
same_headless() {  # DUMP WHAT
  local end
  end="$(tail -1 "$work/rec.txt" | cut -d' ' -f1)"
  rm -rf "$work/replay" && mkdir -p "$work/replay" && ln -s "$build/res" "$work/replay/res"
  "$game" --headless --dir "$work/replay" --frames "$end" --input "$work/rec.txt" \
    --dump "$work/replayed.json" >/dev/null 2>&1 || fail "$2: headless replay"
  cmp -s "$1" "$work/replayed.json" || fail "$2: the headless replay's dump differs"
}

# Kept settings: SOUND up, LICHT down, TOR2 chosen, the sound switched off; closed and started
# again, the window starts with them and marks SOUND; --fresh starts with the start values and
# leaves the file alone.
settings="$HOME/.config/miralux3/settings.json"
launch --window --dump "$work/changed.json"
xdotool mousemove --window "$wid" 450 27 mousedown 1
sleep 1
xdotool mouseup 1 mousemove --window "$wid" 552 27 mousedown 3
sleep 1
xdotool mouseup 3 mousemove --window "$wid" 690 140 click 1
xdotool mousemove --window "$wid" 300 300 keydown ctrl click 1 keyup ctrl
sleep 0.5
close "settings changed"
launch --window --dump "$work/kept.json"
shot settings_kept
close "settings kept"
for key in GameType Volume Brightness SoundOn; do
  [ "$(value $key "$work/kept.json")" = "$(value $key "$work/changed.json")" ] ||
    fail "kept settings: $key $(value $key "$work/changed.json") came back as $(value $key "$work/kept.json")"
done
[ "$(value GameType "$work/kept.json") $(value SoundOn "$work/kept.json")" = "7 false" ] ||
  fail "kept settings: not TOR2 with the sound off"
[ "$(value Volume "$work/kept.json")" -gt 35000 ] && [ "$(value Brightness "$work/kept.json")" -lt 25000 ] ||
  fail "kept settings: SOUND and LICHT did not move"
grep -q '^start type 7' "$work/rec.txt" ||
  fail "the recording does not start with the kept values"
same_headless "$work/kept.json" "kept settings"
before="$(cat "$settings")"
launch --window --fresh --dump "$work/fresh.json"
close "fresh"
[ "$(value GameType "$work/fresh.json") $(value Volume "$work/fresh.json") $(value SoundOn "$work/fresh.json")" = "3 35000 true" ] ||
  fail "--fresh did not start with the start values"
[ "$(cat "$settings")" = "$before" ] || fail "--fresh changed the settings file"

# An English game's recording says so in its start line, and replays in English in the window
# and headless.
launch --window --fresh --lang en --dump "$work/english.json"
xdotool mousemove --window "$wid" 253 27
sleep 0.5
close "English game"
grep -q '^start .* lang en$' "$work/rec.txt" || fail "the English game's recording names no language"
grep -q '"text": "HELP"' "$work/english.json" || fail "the English game shows no HELP"
same_headless "$work/english.json" "English game"
"$game" --window --replay "$work/rec.txt" --dump "$work/english_watched.json" >/dev/null 2>"$work/err.txt" ||
  fail "--replay of the English game: $(head -3 "$work/err.txt")"
cmp -s "$work/english.json" "$work/english_watched.json" || fail "the English game's window replay differs"

# A name typed on the entry screen, Return, and the winners table shows it (a played game of
# three stones, ENDE); the recording with its keys replays to the same state.
launch --window --fresh --dump "$work/typed.json"
xdotool mousemove --window "$wid" 51 200 click 1
sleep 5.5
xdotool mousemove --window "$wid" 150 132 click 1
sleep 0.3
xdotool mousemove --window "$wid" 178 294 click 1 mousemove --window "$wid" 700 500
sleep 1.5
xdotool mousemove --window "$wid" 54 546 click 1 mousemove --window "$wid" 700 300
sleep 0.8
xdotool key --window "$wid" r u x Return
sleep 0.5
shot typed_winner
close "typed name"
grep -q '"WinnerName": "RUX"' "$work/typed.json" || fail "the typed name RUX is not in the winners"
grep -q '"text": "RUX"' "$work/typed.json" || fail "the winners table does not show RUX"
grep -q ' key R$' "$work/rec.txt" || fail "the recording holds no typed key"
same_headless "$work/typed.json" "typed name"
# MX_SHOTS=DIR keeps the screenshots to look at.
if [ -n "${MX_SHOTS:-}" ]; then cp "$work"/*.png "$MX_SHOTS"/ 2>/dev/null; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all window checks passed"
