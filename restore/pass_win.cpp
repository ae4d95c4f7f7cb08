#include "restore/pass_win.h"

#include <utility>

#include "restore/inventory_win.h"
#include "restore/match_win.h"
#include "restore/show_state_win.h"
#include "restore/window_win.h"

namespace {

constexpr DWORD kPlacedPollMs = 5;

// Wine carries out show requests queued to another thread ahead of placing requests queued before
// them, so a maximise or minimise queued now could land before the size and location do. Waits,
// within one title limit and no more for a hung window, until the window's thread shows the window
// normal at the requested rectangle.
void AwaitPlaced(HWND window, const Geometry& geometry) {
  const DWORD start = GetTickCount();
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTitleTimeoutMs, &ignored)) return;
  Geometry now;
  while (ShownState(window) != Shown::Normal || !WindowGetGeometry(window, &now) || !(now == geometry)) {
    if (GetTickCount() - start >= kTitleTimeoutMs) return;
    Sleep(kPlacedPollMs);
  }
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
