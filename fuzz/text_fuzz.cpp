// Text lookup and the inventory's title cleaning, lines and labels.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "restore/inventory.h"
#include "text/catalogue.h"
#include "text/strings.h"

namespace {

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 32;
}

bool HasControl(std::string_view text) {
  for (char c : text) {
    if (IsControl(c)) return true;
  }
  return false;
}

void CheckLookup(TextKey key, int32_t count) {
  // Every text exists in both languages, wholly composed: no mark of the count or the suffix left.
  for (const Language language : {Language::English, Language::French}) {
    const std::string text = LookupText(key, language, count);
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text.find('{') == std::string::npos);
  }
}

void CheckTitle(std::string_view raw) {
  const std::string title = CleanTitle(raw);
  FUZZ_CHECK(!HasControl(title));
  FUZZ_CHECK(title.find('-') == std::string::npos);
  FUZZ_CHECK(title.size() <= kTitleCut + 3);
  FUZZ_CHECK(title.empty() || title.front() != ' ');
  // The cut before "-" may leave a blank at the end; cleaning again only removes that.
  FUZZ_CHECK(CleanTitle(title) == TrimRightBlanks(title));
}

void CheckLine(uintptr_t handle, const std::string& exe, const std::string& title) {
  const ListedWindow window{handle, exe, title};
  const std::string line = InventoryLine(window);
  FUZZ_CHECK(line.find('\t') == line.size() - 1);
  FUZZ_CHECK(line.substr(0, line.find(',')) == DecimalText(static_cast<uint32_t>(handle)));

  const std::string label = ProgramLabel(window);
  FUZZ_CHECK(label == ProgramLabelIn(std::string_view(line).substr(0, line.size() - 1)));
  FUZZ_CHECK(label.find_first_of("\t\r\n") == std::string::npos);
  // The whole executable name survives in the label, commas and control characters as "_".
  FUZZ_CHECK(label.size() >= exe.size() + 2);
  FUZZ_CHECK(label[0] == '[' && label[exe.size() + 1] == ']');
  for (size_t i = 0; i < exe.size(); ++i) {
    const char c = label[i + 1];
    FUZZ_CHECK(c == exe[i] || (c == '_' && (exe[i] == ',' || IsControl(exe[i]))));
  }
}

void CheckAnyLine(std::string_view line) {
  const std::string_view label = ProgramLabelIn(line);
  FUZZ_CHECK(label.find(',') == std::string::npos);
  FUZZ_CHECK(label.empty() || (label.front() != ' ' && label.back() != ' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckTitle(bytes);
  CheckAnyLine(bytes);

  FuzzedDataProvider input(data, size);
  const int32_t count = input.ConsumeIntegral<int32_t>();
  CheckLookup(static_cast<TextKey>(input.ConsumeIntegralInRange<size_t>(0, kTextKeyCount - 1)), count);
  const uintptr_t handle = input.ConsumeIntegral<uintptr_t>();
  const std::string exe = input.ConsumeRandomLengthString(64);
  CheckLine(handle, exe, input.ConsumeRandomLengthString(kTitleBufferChars));
  FUZZ_CHECK(IsProgramName(exe) == (exe.find(".exe") != std::string::npos));
  return 0;
}
