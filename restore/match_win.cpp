#include "restore/match_win.h"

#include <windows.h>

#include <optional>
#include <string_view>
#include <utility>

#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "restore/match.h"

namespace {

// An owned window or a tool window is a palette or side window of its program, not the window the
// program is known by. Asked here, of the windows the inventory found, rather than during its walk:
// Scan's full list has no use for it and pays nothing.
std::vector<uint32_t> SecondaryWindows(std::string_view inventory) {
  std::vector<uint32_t> secondary;
  while (!inventory.empty()) {
    const size_t tab = inventory.find('\t');
    const uint32_t handle = LineHandle(inventory.substr(0, tab));
    inventory.remove_prefix(tab == std::string_view::npos ? inventory.size() : tab + 1);
    const HWND window = HandleFromNumber(handle);
    if (GetWindow(window, GW_OWNER) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
      secondary.push_back(handle);
  }
  return secondary;
}

}  // namespace

std::vector<uint32_t> MatchWindows(const std::vector<std::string>& entries) {
  const std::optional<std::vector<std::string>> programs = ProgramTagsOf(entries);
  std::string inventory = programs ? BuildInventoryOf(*programs) : BuildInventory();
  std::vector<uint32_t> secondary = SecondaryWindows(inventory);
  const InventoryIndex index(std::move(inventory), std::move(secondary));
  std::vector<std::string> labels;
  labels.reserve(entries.size());
  for (const std::string& entry : entries) {
    ParsedEntry parsed = ParseEntry(entry);
    // An entry that cannot name a program or has no size moves nothing: it counts as not found.
    labels.push_back(EntryIsPlaceable(parsed) ? std::move(parsed.label) : std::string());
  }
  return index.MatchEntries(labels);
}
