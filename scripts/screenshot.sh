#!/bin/sh
# Starts Rootmere the way the README says (./run.sh FILE) on a virtual X
# display, waits for the window that names the file, and saves a picture of
# the whole screen. Fails when no such window appears in time.
#
#   scripts/screenshot.sh [FILE] [OUTPUT.png] [PAGE...]
#
# FILE defaults to a file of the shared GEDCOM corpus
# ($ROOTMERE_SHARED_TESTDATA or ../shared/testdata beside the repository);
# "sample" takes the compiled-in sample. OUTPUT defaults to
# build/screenshot.png. Each PAGE is a page address ("/STRING-NAME",
# "/REC_bid_I1_", "/REC_bid_I1_tab_pedigree_"): the window opens the file,
# then each address in turn, and a picture of each page goes into the folder
# OUTPUT without ".png" followed by "-pages" (NN-PAGE.png, 00 the home page). ROOTMERE_WINDOW_WAIT sets the
# seconds to wait for the window once the program is built (default 60).
# Needs Debian's xvfb, xauth, xdotool and imagemagick. The program runs with a
# settings store of its own, so the user's settings are not touched.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
shared="${ROOTMERE_SHARED_TESTDATA:-$root/../shared/testdata}"
file="${1:-$shared/gedcom/gramps-sample.ged}"
out="${2:-$root/build/screenshot.png}"
[ $# -gt 2 ] && shift 2 || set --
wait_seconds="${ROOTMERE_WINDOW_WAIT:-60}"

sample=0
[ "$file" = "sample" ] && sample=1
case "$file" in /*|sample) ;; *) file="$(pwd)/$file" ;; esac
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
if [ "$sample" = 0 ] && [ ! -f "$file" ]; then
  echo "screenshot: no such file: $file" >&2
  exit 2
fi
for tool in xvfb-run xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "screenshot: $tool is missing (Debian: xvfb xauth xdotool imagemagick)" >&2
    exit 2
  fi
done

# The build may take minutes; the wait for the window starts after it.
ROOTMERE_BUILD_ONLY=1 "$root/run.sh"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$(dirname "$out")"
if [ "$sample" = 1 ]; then
  file=""
  name="Sample"
else
  name="$(basename "$file")"
fi

HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
xvfb-run -a -s "-screen 0 1280x900x24" sh -c '
  if [ -n "$2" ]; then "$1" "$2"; else "$1"; fi >"$6/rootmere.log" 2>&1 &
  pid=$!
  if [ -z "$2" ]; then
    # No file: the start window offers the sample first; a user presses Return.
    tries=$(( $4 * 2 ))
    welcome=""
    while [ -z "$welcome" ] && [ "$tries" -gt 0 ]; do
      welcome="$(xdotool search --onlyvisible --name "Rootmere - Welcome" 2>/dev/null | head -n 1)"
      [ -z "$welcome" ] && sleep 0.5
      tries=$(( tries - 1 ))
    done
    if [ -n "$welcome" ]; then
      xdotool windowfocus --sync "$welcome" 2>/dev/null || true
      xdotool key Return
    fi
  fi
  # xdotool takes a regular expression: dots in the name are escaped.
  pattern="$(printf "%s" "$3" | sed "s/\\./\\\\./g")"
  found=""
  tries=$(( $4 * 2 ))
  while [ "$tries" -gt 0 ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "screenshot: the program ended before its window appeared" >&2
      cat "$6/rootmere.log" >&2
      exit 1
    fi
    found="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)"
    [ -n "$found" ] && break
    sleep 0.5
    tries=$(( tries - 1 ))
  done
  if [ -z "$found" ]; then
    echo "screenshot: no window titled with $3 within $4 seconds" >&2
    kill "$pid" 2>/dev/null
    exit 1
  fi
  # Without a window manager nothing maximises the window: fill the screen
  # as a desktop would, then give the page a moment to be drawn.
  xdotool windowmove "$found" 0 0 windowsize "$found" 100% 100% 2>/dev/null || true
  sleep 2
  import -window root "$5"
  echo "window: $(xdotool getwindowname "$found")"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  exit 0
' sh "$root/run.sh" "$file" "$name" "$wait_seconds" "$out" "$home"
echo "screenshot: $out"

# The pages: the same window class, shown on a virtual screen of the same
# size, opens the file and then each address as a click on a link would.
if [ $# -gt 0 ]; then
  pages="${out%.png}-pages"
  rm -rf "$pages"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" \
    "$root/build/release/bench/rootmere-bench" screenshot "${file:-:sample}" "$pages" "$@"
  echo "screenshot: $pages"
fi
