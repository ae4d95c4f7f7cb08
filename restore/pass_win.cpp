#include "restore/pass_win.h"

#include <utility>

#include "restore/inventory_index.h"
#include "restore/inventory_win.h"
#include "restore/show_state_win.h"
#include "restore/window_win.h"

void RestoreOneWindow(HWND window, const Geometry& geometry) {
  const Shown state = ShownState(window);
  // Asynchronous calls are queued to the window's thread and carried out there in this order,
  // so a hung window cannot hold up the pass and still ends up placed once it wakes.
  if (state != Shown::Normal) ShowWindowAsync(window, SW_SHOWNORMAL);
  // A window minimised from maximised comes back maximised from the first show-normal, and the
  // size would then go to the maximised window: a second one shows it normal. The pass cannot wait
  // to see which it was, and on a window already normal the second changes nothing.
  if (IsMinimised(state)) ShowWindowAsync(window, SW_SHOWNORMAL);
  WindowSetSize(window, geometry.width, geometry.height);
  WindowSetLocation(window, geometry.left, geometry.top);
  ReturnToState(window, state);
}

RestoreReport RestorePass(const std::vector<std::string>& entries) {
  // Only windows of the programs the entries name can match: no other window is asked anything.
  const std::optional<std::vector<std::string>> programs = ProgramKeysOf(entries);
  const InventoryIndex inventory(programs ? BuildInventoryOf(*programs) : BuildInventory());
  RestoreReport report;
  // Every entry is matched before the first window is placed: each placing request sets the
  // window's program to work at once, and matching between the requests would compete with that
  // work on the same cores.
  std::vector<std::pair<uint32_t, Geometry>> placements;
  for (const std::string& entry : entries) {
    const ParsedEntry parsed = ParseEntry(entry);
    // An entry that cannot name a program or has no size moves nothing: it counts as not found.
    const uint32_t handle = EntryIsPlaceable(parsed) ? inventory.Match(parsed.label) : 0;
    if (handle == 0) {
      ReportFailed(report, entry);
    } else {
      placements.emplace_back(handle, parsed.geometry);
      ++report.restored;
    }
  }
  for (const auto& placement : placements) {
    RestoreOneWindow(HandleFromNumber(placement.first), placement.second);
  }
  return report;
}
