// Restore-list file: any bytes load to a bounded list that saves and loads again unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "storage/restore_list.h"

namespace {

constexpr char kCtrlZ = 26;

// Nothing but blanks and TABs: such a line is no entry.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

void CheckLoad(std::string_view bytes) {
  const RestoreListFile file = ParseRestoreListFile(bytes);
  FUZZ_CHECK(file.entries.size() <= static_cast<size_t>(kMaxRestoreEntries));
  for (const std::string& entry : file.entries) {
    FUZZ_CHECK(!Blank(entry));
    FUZZ_CHECK(entry.find('\r') == std::string::npos);
    FUZZ_CHECK(entry.find('\n') == std::string::npos);
    FUZZ_CHECK(entry.find(kCtrlZ) == std::string::npos);
  }

  const RestoreListFile again =
      ParseRestoreListFile(ComposeRestoreListFile(file.screenWidth, file.screenHeight, file.entries));
  FUZZ_CHECK(again.screenWidth == file.screenWidth);
  FUZZ_CHECK(again.screenHeight == file.screenHeight);
  FUZZ_CHECK(again.entries == file.entries);
}

// Entries holding line breaks or Ctrl-Z stay one entry each, in order, blanks where those were.
void CheckSave(FuzzedDataProvider& input) {
  const int32_t width = input.ConsumeIntegral<int32_t>();
  const int32_t height = input.ConsumeIntegral<int32_t>();
  // Lists longer than the bound are the load's business (CheckLoad); a few entries keep this fast.
  std::vector<std::string> entries(input.ConsumeIntegralInRange<size_t>(0, 64));
  for (std::string& entry : entries) {
    if (input.remaining_bytes() == 0) break;
    entry = input.ConsumeRandomLengthString(512);
  }
  // A blank entry is no entry when read back; the program never holds one (Add composes labels,
  // and the load skips them), nor one that only line breaks and Ctrl-Z make blank on the way.
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](std::string entry) {
                                 for (char& c : entry)
                                   if (c == '\r' || c == '\n' || c == kCtrlZ) c = ' ';
                                 return Blank(entry);
                               }),
                entries.end());

  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(width, height, entries));
  FUZZ_CHECK(file.screenWidth == width);
  FUZZ_CHECK(file.screenHeight == height);
  FUZZ_CHECK(file.entries.size() == entries.size());
  for (size_t i = 0; i < file.entries.size(); ++i) {
    const std::string& saved = entries[i];
    const std::string& loaded = file.entries[i];
    FUZZ_CHECK(loaded.size() == saved.size());
    for (size_t j = 0; j < saved.size(); ++j) {
      FUZZ_CHECK(loaded[j] == saved[j] ||
                 (loaded[j] == ' ' && (saved[j] == '\r' || saved[j] == '\n' || saved[j] == kCtrlZ)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLoad(std::string_view(reinterpret_cast<const char*>(data), size));
  FuzzedDataProvider input(data, size);
  CheckSave(input);
  return 0;
}
