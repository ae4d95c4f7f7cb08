#include "restore/show_state_win.h"

#include <algorithm>

#include "restore/inventory_win.h"
#include "win32/holders_win.h"

namespace {

// Time for the X server's answer to a move to reach the window's program under Wine.
constexpr DWORD kServerAnswerMs = 10;

}  // namespace

Shown ShownState(HWND window) {
  if (IsIconic(window)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const bool fromMaximised = GetWindowPlacement(window, &placement) &&
                               (placement.flags & WPF_RESTORETOMAXIMIZED) != 0;
    return fromMaximised ? Shown::MinimisedFromMaximised : Shown::Minimised;
  }
  return IsZoomed(window) ? Shown::Maximised : Shown::Normal;
}

void ReturnToState(HWND window, Shown state) {
  switch (state) {
    case Shown::Normal: break;
    case Shown::Minimised: ShowWindowAsync(window, SW_SHOWMINIMIZED); break;
    case Shown::Maximised: ShowWindowAsync(window, SW_SHOWMAXIMIZED); break;
    case Shown::MinimisedFromMaximised:
      ShowWindowAsync(window, SW_SHOWMAXIMIZED);
      ShowWindowAsync(window, SW_SHOWMINIMIZED);
      break;
  }
}

DWORD TimeLeft(DWORD limit, DWORD start) {
  const DWORD spent = GetTickCount() - start;
  return spent >= limit ? 0 : limit - spent;
}

void AwaitServerAnswer(HWND window, DWORD start) {
  Sleep(std::min(kServerAnswerMs, TimeLeft(kTitleTimeoutMs, start)));
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const ProcessHolder process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId));
  const DWORD left = TimeLeft(kTitleTimeoutMs, start);
  if (process.valid() && left > 0) WaitForInputIdle(process.get(), left);
}
