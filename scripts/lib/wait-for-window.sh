# Sourced: wait_for_title REGEX waits until an X window's title matches (at most 20 s); false when
# none did. A Wine window gets its X window once it is shown, title included.
wait_for_title() {
  for _ in $(seq 100); do
    xdotool search --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}
