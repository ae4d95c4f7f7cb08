#include "restore/pass_win.h"

#include <algorithm>
#include <utility>

#include "restore/inventory_win.h"
#include "restore/match_win.h"
#include "restore/show_state_win.h"
#include "restore/window_win.h"
#include "win32/holders_win.h"

namespace {

constexpr DWORD kPlacedPollMs = 5;
// Time for the X server's answer to a move to reach the window's program under Wine.
constexpr DWORD kServerAnswerMs = 10;

DWORD LeftOf(DWORD limit, DWORD start) {
  const DWORD spent = GetTickCount() - start;
  return spent >= limit ? 0 : limit - spent;
}

// The window's thread carries out the requests in the order they were queued, so a maximise or
// minimise queued now cannot overtake the size and location. But under Wine a maximise is only a
// state asked of the window manager (and none may answer), while the X server's answer to the last
// move reaches the window's thread when it next waits for input: if the maximise has been carried
// out by then, Wine finds a window the server does not hold maximised and restores it.
// So this waits until the window shows normal at the requested rectangle, leaves the server's
// answer time to arrive, then waits until the program waits for input again, having handled it.
// All within one title limit, and no more for a hung window.
void AwaitPlaced(HWND window, const Geometry& geometry) {
  const DWORD start = GetTickCount();
  if (!WindowThreadCaughtUp(window)) return;
  Geometry now;
  while (ShownState(window) != Shown::Normal || !WindowGetGeometry(window, &now) || !(now == geometry)) {
    if (LeftOf(kTitleTimeoutMs, start) == 0) return;
    Sleep(kPlacedPollMs);
  }
  Sleep(std::min(kServerAnswerMs, LeftOf(kTitleTimeoutMs, start)));
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const ProcessHolder process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId));
  const DWORD left = LeftOf(kTitleTimeoutMs, start);
  if (process.valid() && left > 0) WaitForInputIdle(process.get(), left);
}

}  // namespace

void RestoreOneWindow(HWND window, const Geometry& geometry) {
  const Shown state = ShownState(window);
  // Asynchronous calls are queued to the window's thread, so a hung window cannot hold up the pass
  // and still ends up placed once it wakes.
  if (state != Shown::Normal) ShowWindowAsync(window, SW_SHOWNORMAL);
  // A window minimised from maximised comes back maximised from the first show-normal, and the
  // size would then go to the maximised window: a second one shows it normal. The pass cannot wait
  // to see which it was, and on a window already normal the second changes nothing.
  if (IsMinimised(state)) ShowWindowAsync(window, SW_SHOWNORMAL);
  WindowSetSize(window, geometry.width, geometry.height);
  WindowSetLocation(window, geometry.left, geometry.top);
  if (state != Shown::Normal) AwaitPlaced(window, geometry);
  ReturnToState(window, state);
}

RestoreReport RestorePass(const std::vector<std::string>& entries) {
  // Every entry is matched before the first window is placed: each placing request sets the
  // window's program to work at once, and matching between the requests would compete with that
  // work on the same cores.
  const std::vector<uint32_t> handles = MatchWindows(entries);
  RestoreReport report;
  std::vector<std::pair<uint32_t, Geometry>> placements;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (handles[i] == 0) {
      ReportFailed(report, entries[i]);
    } else {
      placements.emplace_back(handles[i], ParseEntry(entries[i]).geometry);
      ++report.restored;
    }
  }
  for (const auto& placement : placements) {
    RestoreOneWindow(HandleFromNumber(placement.first), placement.second);
  }
  return report;
}
