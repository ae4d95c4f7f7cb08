source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# Sourced: starts an Xvfb on a display number the X server picks itself, so two scripts starting
# one at the same moment cannot end up on the same display; sets DISPLAY and XVFB_PID.
#   xvfb_start WIDTHxHEIGHTxDEPTH [XVFB_OPTION...]   (false, with no server left running, if none
#                                                     could start)
xvfb_start() {
  local screen=$1 numbers number
  shift
  numbers=$(mktemp)
  # The server writes its display number to descriptor 3 once it takes connections.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$numbers" >/dev/null 2>&1 &
  XVFB_PID=$!
  poll_until 100 "$XVFB_PID" file_filled "$numbers"
  number=$(head -n 1 "$numbers")
  rm -f "$numbers"
  if [ -z "$number" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
    return 1
  fi
  export DISPLAY=":$number"
}
