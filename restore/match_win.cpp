#include "restore/match_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "restore/match.h"

std::vector<uintptr_t> MatchWindows(const std::vector<ParsedEntry>& entries) {
  const std::optional<std::vector<std::string>> programs = ProgramTagsOf(entries);
  const InventoryIndex index(programs ? BuildInventoryOf(*programs) : BuildInventory());
  std::vector<std::string> labels;
  labels.reserve(entries.size());
  // An entry that cannot name a program or has no size moves nothing: it counts as not found.
  for (const ParsedEntry& entry : entries) labels.push_back(EntryIsPlaceable(entry) ? entry.label : std::string());
  return index.MatchEntries(labels);
}
