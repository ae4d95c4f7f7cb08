#include "restore/pass_win.h"

#include "restore/inventory_win.h"
#include "restore/report.h"
#include "ui/layer/lists_win.h"

void RestoreOneWindow(HWND window, const Geometry& geometry) {
  const bool minimised = IsIconic(window) != FALSE;
  const bool maximised = !minimised && IsZoomed(window);
  // Asynchronous calls are queued to the window's thread and carried out there in this order,
  // so a hung window cannot hold up the pass and still ends up placed once it wakes.
  if (minimised || maximised) ShowWindowAsync(window, SW_SHOWNORMAL);
  WindowSetSize(window, geometry.width, geometry.height);
  WindowSetLocation(window, geometry.left, geometry.top);
  if (minimised) ShowWindowAsync(window, SW_SHOWMINIMIZED);
  if (maximised) ShowWindowAsync(window, SW_SHOWMAXIMIZED);
}

std::string RestorePass(const std::vector<std::string>& entries) {
  // Only windows of the programs the entries name can match: no other window is asked anything.
  const std::optional<std::vector<std::string>> programs = ProgramKeysOf(entries);
  const std::string inventory = programs ? BuildInventoryOf(*programs) : BuildInventory();
  RestoreReport report;
  for (const std::string& entry : entries) {
    const ParsedEntry parsed = ParseEntry(entry);
    // An entry that cannot name a program or has no size moves nothing: it counts as not found.
    const uint32_t handle = EntryIsPlaceable(parsed) ? MatchEntry(parsed.label, inventory) : 0;
    if (handle == 0) {
      ReportFailed(report, entry);
    } else {
      RestoreOneWindow(HandleFromNumber(handle), parsed.geometry);
      ++report.restored;
    }
  }
  return FormatReport(report);
}
