#include "restore/capture_win.h"

#include "restore/show_state_win.h"
#include "restore/window_win.h"

namespace {

// One step towards normal; true once the window shows normal, false while it is still minimised or
// maximised or its thread has not answered in time.
bool StepToNormal(HWND window) {
  ShowWindowAsync(window, SW_SHOWNORMAL);
  return WindowThreadCaughtUp(window) && !IsIconic(window) && !IsZoomed(window);
}

}  // namespace

// The normal rectangle is read by showing the window normal, not from GetWindowPlacement: for a
// window of another process Wine answers that with the current rectangle and dummy flags, and on
// Windows its rcNormalPosition is in workspace coordinates, which differ from the screen's whenever
// the taskbar sits at the top or left. GetWindowRect of the window shown normal is exact on both.
bool CaptureGeometry(HWND window, Geometry* geometry) {
  if (!IsWindow(window)) return false;
  const DWORD start = GetTickCount();
  Shown state = ShownState(window);

  // The asynchronous calls keep a hung window from holding up the caller.
  bool readable = true;
  if (state != Shown::Normal) {
    readable = StepToNormal(window);
    // Minimised from maximised: the first show-normal brings it back maximised (on Windows as
    // under Wine, where the placement did not tell), and only a second one shows it normal.
    if (!readable && IsMinimised(state) && IsZoomed(window)) {
      state = Shown::MinimisedFromMaximised;
      readable = StepToNormal(window);
    }
  }
  if (readable) readable = WindowGetGeometry(window, geometry);
  // Shown normal, the window was moved, and the X server's answer can undo a maximise queued now.
  if (readable && state != Shown::Normal) AwaitServerAnswer(window, start);
  // Also for a hung window: whatever its pending show-normal brings, this comes after it.
  ReturnToState(window, state);
  return readable;
}
