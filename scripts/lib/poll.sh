# Sourced: the one wait for something another process makes (a file it writes, a window, a display).
#   poll_until TENTHS PID COMMAND [ARGS...]
# Runs COMMAND every tenth of a second until it succeeds, for at most TENTHS tenths; stops early
# when the process PID that should make it has ended (- for none), after one last look, since it may
# have made it just before it ended. True once COMMAND succeeded.
poll_until() {
  local tenths=$1 pid=$2
  shift 2
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    if [ "$pid" != - ] && ! kill -0 "$pid" 2>/dev/null; then
      "$@"
      return
    fi
    sleep 0.1
  done
  return 1
}

# For poll_until: FILE is there and not empty.
file_filled() { [ -s "$1" ]; }
