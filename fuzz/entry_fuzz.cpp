// Restore entries: parse, compose, placeability, matching against an inventory, the two cuts.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/match.h"
#include "text/strings.h"

namespace {

Geometry ConsumeGeometry(FuzzedDataProvider& input) {
  Geometry geometry;
  geometry.left = input.ConsumeIntegral<int32_t>();
  geometry.top = input.ConsumeIntegral<int32_t>();
  geometry.width = input.ConsumeIntegral<int32_t>();
  geometry.height = input.ConsumeIntegral<int32_t>();
  return geometry;
}

// Whatever a damaged entry parses to must survive being saved and read again.
void CheckParsedEntry(std::string_view entry) {
  const ParsedEntry parsed = ParseEntry(entry);
  const ParsedEntry again = ParseEntry(ComposeEntry(parsed.label, parsed.geometry));
  FUZZ_CHECK(again.label == parsed.label);
  FUZZ_CHECK(again.geometry == parsed.geometry);
  if (EntryIsPlaceable(parsed)) {
    FUZZ_CHECK(parsed.geometry.width > 0 && parsed.geometry.height > 0);
    FUZZ_CHECK(parsed.label.find(']') != std::string::npos);
  }

  const std::string exe = EntryExeName(entry);
  FUZZ_CHECK(exe.find(']') == std::string::npos);
  FUZZ_CHECK(exe.empty() || (exe.front() != '[' && exe.back() != '['));
}

void CheckComposedEntry(const std::string& label, const Geometry& geometry) {
  const std::string entry = ComposeEntry(label, geometry);
  const ParsedEntry parsed = ParseEntry(entry);
  FUZZ_CHECK(parsed.label == TrimRightBlanks(label));
  FUZZ_CHECK(parsed.geometry == geometry);
  FUZZ_CHECK(ComposeEntry(parsed.label, parsed.geometry) == ComposeEntry(TrimRightBlanks(label), geometry));
}

// The rounds over the windows' lines themselves: a free window with the label as its own, else a
// free window whose line holds the label, else one whose line holds its "[name]", a main window
// before a secondary one; each window goes to one label at most.
std::vector<uintptr_t> ExpectedMatches(const std::vector<std::string>& labels, const Inventory& windows) {
  std::vector<uintptr_t> handles(labels.size(), 0);
  std::vector<bool> done(labels.size()), taken(windows.size());
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < labels.size(); ++i) {
      const std::string& label = labels[i];
      const size_t bracket = label.find(']');
      if (done[i] || bracket == std::string::npos) continue;
      const std::string search = round == 2 ? label.substr(0, bracket + 1) : label;
      // The last round looks twice: main windows only, then any.
      for (int look = round == 2 ? 0 : 1; look < 2 && !done[i]; ++look) {
        for (size_t k = 0; k < windows.size() && !done[i]; ++k) {
          if (taken[k] || (look == 0 && !windows[k].main)) continue;
          const std::string line = InventoryLine(windows[k]);
          if (round == 0 ? ProgramLabel(windows[k]) != label
                         : line.substr(0, line.size() - 1).find(search) == std::string::npos)
            continue;
          taken[k] = done[i] = true;
          handles[i] = windows[k].window;
        }
      }
    }
  }
  return handles;
}

std::string ConsumeLabel(FuzzedDataProvider& input, const Inventory& windows) {
  if (windows.empty() || !input.ConsumeBool()) return input.ConsumeRandomLengthString(64);
  std::string label = ProgramLabel(windows[input.ConsumeIntegralInRange<size_t>(0, windows.size() - 1)]);
  // A title that changed since the entry was saved: cut short, perhaps with other text after it.
  if (input.ConsumeBool())
    label = label.substr(0, input.ConsumeIntegralInRange<size_t>(0, label.size())) + input.ConsumeRandomLengthString(8);
  return label;
}

void CheckMatch(FuzzedDataProvider& input) {
  Inventory windows(input.ConsumeIntegralInRange(0, 8));
  for (ListedWindow& window : windows) {
    window.window = input.ConsumeIntegral<uintptr_t>();
    window.program = input.ConsumeRandomLengthString(24);
    window.title = CleanTitle(input.ConsumeRandomLengthString(kTitleBufferChars));
    // An owned window or a tool window.
    window.main = input.ConsumeBool();
  }
  std::vector<std::string> labels(input.ConsumeIntegralInRange(1, 6));
  for (std::string& label : labels) label = ConsumeLabel(input, windows);

  const std::vector<uintptr_t> handles = MatchEntries(labels, windows);
  // The pass matches through the index: it must answer exactly as the plain search does.
  FUZZ_CHECK(InventoryIndex(windows).MatchEntries(labels) == handles);
  bool tabs = false;
  for (const std::string& label : labels) tabs = tabs || label.find('\t') != std::string::npos;
  if (!tabs) {
    FUZZ_CHECK(handles == ExpectedMatches(labels, windows));
  } else {
    for (uintptr_t handle : handles) {
      bool known = handle == 0;
      for (const ListedWindow& window : windows) known = known || window.window == handle;
      FUZZ_CHECK(known);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckParsedEntry(bytes);

  FuzzedDataProvider input(data, size);
  const std::string label = input.ConsumeRandomLengthString(128);
  CheckComposedEntry(label, ConsumeGeometry(input));

  const std::string exe = input.ConsumeRandomLengthString(32);
  if (exe.find(']') == std::string::npos && (exe.empty() || (exe.front() != '[' && exe.back() != '['))) {
    const std::string entry = ComposeEntry("[" + exe + "]  " + label, Geometry{});
    FUZZ_CHECK(EntryExeName(entry) == exe);
  }

  CheckMatch(input);
  return 0;
}
