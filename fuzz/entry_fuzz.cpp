// Restore entries: parse, compose, placeability, matching against an inventory, the two cuts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_index.h"
#include "text/strings.h"

namespace {

struct Line {
  uint32_t handle;
  std::string text;  // without its TAB
};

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
  const std::string labelPart = EntryLabelPart(entry);
  FUZZ_CHECK(entry.substr(0, labelPart.size()) == labelPart);
}

void CheckComposedEntry(const std::string& label, const Geometry& geometry) {
  const std::string entry = ComposeEntry(label, geometry);
  const ParsedEntry parsed = ParseEntry(entry);
  FUZZ_CHECK(parsed.label == TrimRightBlanks(label));
  FUZZ_CHECK(parsed.geometry == geometry);
  FUZZ_CHECK(ComposeEntry(parsed.label, parsed.geometry) == ComposeEntry(TrimRightBlanks(label), geometry));
  FUZZ_CHECK(EntryLabelPart(entry) == label);
}

// First line holding the label, else the first holding its "[exe]" part, else 0.
uint32_t ExpectedMatch(std::string_view label, const std::vector<Line>& lines) {
  size_t bracket = label.find(']');
  if (label.empty() || bracket == std::string_view::npos) return 0;
  for (std::string_view search : {label, label.substr(0, bracket + 1)}) {
    for (const Line& line : lines) {
      if (line.text.find(search) != std::string::npos) return line.handle;
    }
  }
  return 0;
}

void CheckMatch(FuzzedDataProvider& input) {
  std::vector<Line> lines;
  std::string inventory;
  const int count = input.ConsumeIntegralInRange(0, 8);
  for (int i = 0; i < count; ++i) {
    const uint32_t handle = input.ConsumeIntegral<uint32_t>();
    const std::string exe = input.ConsumeRandomLengthString(24);
    const std::string title = CleanTitle(input.ConsumeRandomLengthString(kTitleBufferChars));
    const std::string line = InventoryLine(handle, exe, title);
    inventory += line;
    lines.push_back({handle, line.substr(0, line.size() - 1)});
  }

  std::string label;
  if (!lines.empty() && input.ConsumeBool()) {
    const Line& chosen = lines[input.ConsumeIntegralInRange<size_t>(0, lines.size() - 1)];
    label = ProgramLabel(chosen.text);
    // A title that changed since the entry was saved: cut short, perhaps with other text after it.
    if (input.ConsumeBool())
      label = label.substr(0, input.ConsumeIntegralInRange<size_t>(0, label.size())) +
              input.ConsumeRandomLengthString(8);
  } else {
    label = input.ConsumeRandomLengthString(64);
  }

  const uint32_t handle = MatchEntry(label, inventory);
  // The pass matches through the index: it must answer exactly as the plain search does.
  FUZZ_CHECK(InventoryIndex(inventory).Match(label) == handle);
  if (label.find('\t') == std::string::npos) {
    FUZZ_CHECK(handle == ExpectedMatch(label, lines));
  } else {
    bool known = handle == 0;
    for (const Line& line : lines) known = known || line.handle == handle;
    FUZZ_CHECK(known);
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
  // Also against text that is no inventory at all: the index must not rely on the lines' form.
  FUZZ_CHECK(InventoryIndex(std::string(bytes)).Match(label) == MatchEntry(label, bytes));
  return 0;
}
