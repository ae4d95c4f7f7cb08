#include "restore/pass_win.h"

#include "app/state.h"
#include "restore/inventory_win.h"
#include "restore/report.h"
#include "ui/configurator/ids.h"
#include "ui/layer/lists_win.h"

void RestoreOneWindow(HWND window, const Geometry& geometry) {
  const bool minimised = IsIconic(window) != FALSE;
  const bool maximised = !minimised && IsZoomed(window);
  // Asynchronous calls are queued to the window's thread and carried out there in this order,
  // so a hung window cannot hold up the pass and still ends up placed once it wakes.
  if (minimised || maximised) ShowWindowAsync(window, SW_SHOWNORMAL);
  SetWindowPos(window, nullptr, 0, 0, geometry.width, geometry.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
  SetWindowPos(window, nullptr, geometry.left, geometry.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
  if (minimised) ShowWindowAsync(window, SW_SHOWMINIMIZED);
  if (maximised) ShowWindowAsync(window, SW_SHOWMAXIMIZED);
}

std::string RestorePass(HWND dialog) {
  const std::string inventory = BuildInventory();
  RestoreReport report;
  for (int i = 1; i <= g_restoreListCount; ++i) {
    const std::string entry = ListGetText(dialog, IDC_RESTORE_LIST, i);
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
