#!/usr/bin/env bash
# The installed game: installed from this build into a scratch DESTDIR, laid out as Linux games
# are and passing the desktop's validators; played from another folder with a scratch home, it
# keeps the player's files in the XDG folders, private, and writes nothing beside its data; and
# a prefix moved elsewhere still finds its data.
# Usage: installed_game_test.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1
app=$2
scratch=$(mktemp -d /tmp/quorvane-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
mode() { stat -c %a "$1" 2>/dev/null || echo missing; }
# Every file below a folder with its size and time, to see that nothing changed there.
listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }

stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
prefix=$stage/usr

# ---- the layout ----
[ -x "$prefix/games/quorvane" ] || fail "no program in games/"
[ -s "$prefix/share/games/quorvane/data.zbk" ] || fail "no data.zbk in share/games/quorvane/"
desktop=$prefix/share/applications/$app.desktop
metainfo=$prefix/share/metainfo/$app.metainfo.xml
manual=$prefix/share/man/man6/quorvane.6.gz
for file in "$desktop" "$metainfo" "$manual"; do [ -s "$file" ] || fail "missing ${file#"$stage"}"; done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  # The PNG's own width and height, big-endian at bytes 16 to 23.
  read -r -a header < <(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null || true)
  width=$(( ${header[2]:-0} * 256 + ${header[3]:-0} ))
  height=$(( ${header[6]:-0} * 256 + ${header[7]:-0} ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon ${size}x${size} is ${width}x${height}"
done
grep -qx "Exec=/usr/games/quorvane" "$desktop" || fail "the desktop entry does not start /usr/games/quorvane"
grep -qx "Icon=$app" "$desktop" || fail "the desktop entry names another icon"

# ---- the validators ----
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.txt" || { cat "$scratch/appstream.txt"; fail "appstreamcli validate"; }
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"
zcat "$manual" | grep -qF 'check\-data' || fail "the manual page lists no --check-data"

# ---- played from elsewhere, with a home of its own ----
home=$scratch/home
work=$scratch/work
mkdir -p "$home" "$work"
before=$(listing "$stage")
# Left alone on the hard hill, the heroes lose at about frame 3,300: the game ends, its result
# is saved and a replay is kept before the run's last pass.
(cd "$work" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
   "$prefix/games/quorvane" --headless --stage stage1_hard --frames 5000 --trace t.jsonl) ||
  fail "the installed game did not play"
config=$home/.config/quorvane
saves=$home/.local/share/quorvane
for folder in "$home/.config" "$config" "$home/.local" "$home/.local/share" "$saves" "$saves/replays"; do
  [ "$(mode "$folder")" = 700 ] || fail "${folder#"$home"/} is $(mode "$folder"), not 700"
done
replay=$(find "$saves/replays" -name 'stage1_hard_*.rpl' 2>/dev/null | head -1)
for file in "$config/config.ini" "$saves/scoreNote.dat" "$replay"; do
  [ "$(mode "$file")" = 600 ] || fail "${file#"$home"/} is $(mode "$file"), not 600"
done
[ "$(listing "$stage")" = "$before" ] || fail "something was written into the installation"
[ "$(ls -A "$work")" = "t.jsonl" ] || fail "the working folder holds more than the trace: $(ls -A "$work")"
grep -q '"gameState":2' "$work/t.jsonl" || fail "the game was not lost as expected"
(cd "$work" && HOME="$home" "$prefix/games/quorvane" --headless --replay "$replay" --verify >/dev/null) ||
  fail "the kept replay does not verify"

# ---- a prefix moved elsewhere ----
mkdir "$scratch/moved"
mv "$prefix" "$scratch/moved/prefix"
help=$(cd "$work" && XDG_CONFIG_HOME=/nowhere/config XDG_DATA_HOME=/nowhere/data \
  "$scratch/moved/prefix/games/quorvane" --help) || fail "--help from the moved prefix"
for line in "The game's data: $scratch/moved/prefix/share/games/quorvane" \
            "This run keeps config.ini in /nowhere/config/quorvane" \
            "and scoreNote.dat, replays/ and screenshots in /nowhere/data/quorvane"; do
  grep -qxF "$line" <<<"$help" || fail "--help does not say: $line"
done
[ ! -e /nowhere ] || fail "--help wrote something"

[ "$failures" = 0 ] || exit 1
echo "the installed game plays and keeps its files in the player's folders"
