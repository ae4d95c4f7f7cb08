#include "restore/pass_win.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "restore/entry.h"
#include "restore/inventory_win.h"
#include "restore/match_win.h"
#include "restore/show_state_win.h"
#include "restore/window_win.h"
#include "win32/monitor_win.h"

namespace {

// Asynchronous calls are queued to the window's thread, so a hung window cannot hold up the pass
// and still ends up placed once it wakes.
void PlaceNormal(HWND window, const Geometry& geometry, Shown state) {
  if (state != Shown::Normal) ShowWindowAsync(window, SW_SHOWNORMAL);
  // A window minimised from maximised comes back maximised from the first show-normal, and the
  // size would then go to the maximised window: a second one shows it normal. The pass cannot wait
  // to see which it was, and on a window already normal the second changes nothing.
  if (IsMinimised(state)) ShowWindowAsync(window, SW_SHOWNORMAL);
  WindowSetRectangle(window, geometry);
}

// The window's thread carries out the requests in the order they were queued, so a maximise or
// minimise queued now cannot overtake the size and location; but a window manager answers them
// later, and a state asked between two of its answers leaves a wrong normal rectangle behind. So the
// window must be seen (AwaitSeen) normal at the requested rectangle before its state is asked back;
// a window the desktop maximised or minimised again meanwhile is asked again.
void AwaitPlaced(HWND window, const Geometry& geometry, DWORD start) {
  const auto placed = [&] {
    Geometry now;
    return ShownState(window) == Shown::Normal && WindowGetGeometry(window, &now) && now == geometry;
  };
  AwaitSeen(
      window, start, placed, [&] { return ShownState(window) != Shown::Normal; },
      [&] { PlaceNormal(window, geometry, ShownState(window)); });
}

// A hand-edited entry's right or bottom edge can lie beyond the coordinates' range.
LONG EdgeAfter(int32_t start, int32_t length) {
  return static_cast<LONG>(std::min<int64_t>(int64_t{start} + length, std::numeric_limits<LONG>::max()));
}

// The rule the dialog's own place follows: the caption bar's whole height on a monitor, so that the
// user can always take the window.
bool CaptionInReach(HWND window, const Geometry& geometry) {
  return CaptionOnAMonitorIn(window, RECT{geometry.left, geometry.top, EdgeAfter(geometry.left, geometry.width),
                                          EdgeAfter(geometry.top, geometry.height)});
}

}  // namespace

void RestoreOneWindow(HWND window, const Geometry& geometry) {
  const DWORD start = GetTickCount();
  const Shown state = ShownState(window);
  PlaceNormal(window, geometry, state);
  if (state != Shown::Normal) AwaitPlaced(window, geometry, start);
  ReturnToState(window, state, start);
}

RestoreReport RestorePass(const std::vector<std::string>& entries) {
  const std::vector<ParsedEntry> parsed = ParseEntries(entries);
  // Every entry is matched before the first window is placed: each placing request sets the
  // window's program to work at once, and matching between the requests would compete with that
  // work on the same cores.
  const std::vector<uintptr_t> windows = MatchWindows(parsed);
  RestoreReport report;
  std::vector<std::pair<HWND, Geometry>> placements;
  for (size_t i = 0; i < entries.size(); ++i) {
    // A rectangle whose caption bar no monitor present shows (saved on one that has gone, or above
    // the screen) would put the window out of reach: it stays where it is.
    if (windows[i] == 0 || !CaptionInReach(WindowOf(windows[i]), parsed[i].geometry)) {
      ReportFailed(report, entries[i]);
    } else {
      placements.emplace_back(WindowOf(windows[i]), parsed[i].geometry);
      ++report.restored;
    }
  }
  for (const auto& placement : placements) {
    RestoreOneWindow(placement.first, placement.second);
  }
  return report;
}
