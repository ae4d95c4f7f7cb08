#include "restore/pass_win.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "restore/entry.h"
#include "restore/inventory_win.h"
#include "restore/match_win.h"
#include "restore/show_state_win.h"
#include "win32/monitor_win.h"

namespace {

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

void RestoreWindows(const std::vector<std::pair<HWND, Geometry>>& placements) {
  std::vector<StateWalk> walks;
  walks.reserve(placements.size());
  for (const auto& placement : placements) {
    StateWalk walk;
    walk.window = placement.first;
    walk.state = ShownState(placement.first);
    walk.place = placement.second;
    walks.push_back(walk);
  }
  WalkWindows(&walks);
}

void RestoreOneWindow(HWND window, const Geometry& geometry) { RestoreWindows({{window, geometry}}); }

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
  RestoreWindows(placements);
  return report;
}
