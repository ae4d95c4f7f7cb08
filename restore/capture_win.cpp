#include "restore/capture_win.h"

#include "restore/show_state_win.h"
#include "restore/window_win.h"

namespace {

enum class Step { Normal, NotNormal, NoAnswer };

// One step towards normal: Normal once the window was seen showing its normal rectangle, which
// goes into *seen; NotNormal when, its thread having carried out the show-normal, it shows
// minimised or maximised (a window minimised from maximised comes back maximised first); NoAnswer
// when its thread did not answer in time. Where the desktop's answers are still coming when the
// limit runs out, the last normal-sized rectangle the window showed is the one read; a window that
// never showed one is one the user made as large as its monitor, and it reads as it is.
Step StepToNormal(HWND window, DWORD start, Geometry* seen) {
  ShowWindowAsync(window, SW_SHOWNORMAL);
  if (!WindowThreadCaughtUp(window, TimeLeft(kOtherProgramWaitMs, start))) return Step::NoAnswer;
  if (ShownState(window) != Shown::Normal) return Step::NotNormal;
  bool normalSized = false;
  const auto showsNormal = [&] {
    if (!ShowsNormalRectangle(window)) return false;
    normalSized = WindowGetGeometry(window, seen) || normalSized;
    return true;
  };
  AwaitSeen(window, start, showsNormal, [&] { return ShownState(window) != Shown::Normal; },
            [&] { ShowWindowAsync(window, SW_SHOWNORMAL); });
  if (ShownState(window) != Shown::Normal) return Step::NotNormal;
  if (!showsNormal() && !normalSized && !WindowGetGeometry(window, seen)) return Step::NoAnswer;
  return Step::Normal;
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
  Geometry read;
  if (state != Shown::Normal) {
    Step step;
    do {
      step = StepToNormal(window, start, &read);
      // Minimised from maximised: the first show-normal brings it back maximised (on Windows as
      // under Wine, where the placement did not tell), and only a second one shows it normal.
      if (step == Step::NotNormal && IsMinimised(state) && IsZoomed(window)) state = Shown::MinimisedFromMaximised;
    } while (step == Step::NotNormal && TimeLeft(kOtherProgramWaitMs, start) > 0);
    readable = step == Step::Normal;
  }
  if (readable && state == Shown::Normal) readable = WindowGetGeometry(window, &read);
  // Also for a hung window: whatever its pending show-normal brings, this comes after it.
  ReturnToState(window, state, start);
  if (readable) *geometry = read;
  return readable;
}
