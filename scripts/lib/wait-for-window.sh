source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# Sourced: wait_for_title REGEX waits until an X window's title matches (at most 20 s); false when
# none did. A Wine window gets its X window once it is shown, title included.
wait_for_title() { poll_until 200 - title_shows "$1"; }
title_shows() { xdotool search --name "$1" >/dev/null 2>&1; }
