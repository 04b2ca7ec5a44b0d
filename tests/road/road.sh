#!/usr/bin/env bash
# Runs the app headless from launch through the logo movie and the first run's intro with folders of
# its own, then reads back what it left with outside tools: the last frame (the main menu), the
# settings file (DES-CBC, Base64) and the general log; then a second time on the same folders,
# straight from the logo to the menu; then once more without --headless and with no display, for
# the logo movie decoded offscreen.
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset WORKBOOK_TEST
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"
# Every host the app would reach is a closed loopback port.
for probe in OWN GOOGLE APPLE CLOUDFLARE MICROSOFT UBUNTU; do export "WORKBOOK_CONNECTIVITY_${probe}_HOST=127.0.0.1:9"; done
export WORKBOOK_ONLINE_LOGGER_SITE_HOST=127.0.0.1:9 WORKBOOK_ONLINE_LOGGER_API_HOST=127.0.0.1:9
export WORKBOOK_API_BASE_URL=https://127.0.0.1:9/

# The menu's background colour, where the movie player would show white or a movie frame.
menu_last() {
  local corner
  corner=$(ffmpeg -v error -i "$1" -vf crop=1:1:10:10 -f rawvideo -pix_fmt rgb24 - | od -An -tx1 | tr -d ' \n')
  [ "$corner" = faedcc ] || { echo "the last frame of $1 is not the main menu (corner $corner)"; cat "$2"; exit 1; }
}

# The logo, the menu, the intro (a first run), the menu again.
"$app" --headless --frames 900 --screenshot "$work/last.png" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; exit 1; }
menu_last "$work/last.png" "$work/out.txt"
[ "$(grep -c '^Loading:VideoPlayer' "$work/out.txt")" = 2 ] || { echo "the first run did not play the logo and the intro"; cat "$work/out.txt"; exit 1; }

settings=$(find "$work/data" -name settings.sav | head -n 1)
[ -n "$settings" ] || { echo "no settings file was written"; exit 1; }
key=$(printf '%s' 'p%Q2:w}R' | od -An -tx1 | tr -d ' \n')
plain=$(openssl enc -d -des-cbc -K "$key" -iv "$key" -base64 -A -provider legacy -provider default -in "$settings")
case $plain in
  '{"RESOLUTION":'*'"VERSION":"10"'*'"MOBILE_VIDEO_PLAYBACK_MODE":"0"}') ;;
  *) echo "settings file reads as: $plain"; exit 1 ;;
esac
case $plain in
  *'"PLAYED_INTRO":"true"'*) ;;
  *) echo "the intro is not stored as played: $plain"; exit 1 ;;
esac

log=$(find "$work/data" -name 'GENERAL_*.log' | head -n 1)
[ -n "$log" ] || { echo "no general log file was written"; exit 1; }
for line in 'VERSION:' 'Loading:VideoPlayer' 'Client has right version.' 'LOADED_SCENE = VideoPlayer'; do
  grep -qF -- "$line" "$log" || { echo "the log lacks: $line"; cat "$log"; exit 1; }
done
# A later run goes from the logo straight to the menu.
"$app" --headless --frames 480 --screenshot "$work/second.png" > "$work/second.txt" 2>&1 || { cat "$work/second.txt"; exit 1; }
menu_last "$work/second.png" "$work/second.txt"
[ "$(grep -c '^Loading:VideoPlayer' "$work/second.txt")" = 1 ] || { echo "the second run played more than the logo"; cat "$work/second.txt"; exit 1; }

# With a window system absent the app draws offscreen and decodes the movie: a second after launch
# the logo's title card (blue, where the menu is cream) is on screen.
env -u DISPLAY -u WAYLAND_DISPLAY "$app" --frames 60 --screenshot "$work/logo.png" > "$work/window.txt" 2>&1 ||
  { cat "$work/window.txt"; exit 1; }
read -r red green blue < <(ffmpeg -v error -i "$work/logo.png" -vf crop=1:1:10:10 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
[ "$blue" -gt $((red + 40)) ] || { echo "the logo is not on screen (corner $red $green $blue)"; cat "$work/window.txt"; exit 1; }
echo "first run with its intro, second run, settings, log and logo read back"
