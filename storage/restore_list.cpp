#include "storage/restore_list.h"

#include <algorithm>

#include "storage/lines.h"

std::string ComposeRestoreListFile(int32_t screenWidth, int32_t screenHeight,
                                   const std::vector<std::string>& entries) {
  std::string bytes = NumberLine(screenWidth) + NumberLine(screenHeight) +
                      NumberLine(static_cast<int32_t>(entries.size()));
  for (const std::string& entry : entries) {
    // A CR, LF or Ctrl-Z inside an entry would split it or end the data on the next load and shift
    // every later entry.
    for (char c : entry) bytes += (c == '\r' || c == '\n' || c == 26) ? ' ' : c;
    bytes += "\r\n";
  }
  return bytes;
}

namespace {
// Some editors put it before the first line of a file they save as UTF-8.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

RestoreListFile ParseRestoreListFile(std::string_view bytes) {
  RestoreListFile file;
  if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
  LineReader reader(bytes, LoneLf::EndsLine);
  file.screenWidth = reader.NextNumber();
  file.screenHeight = reader.NextNumber();
  file.count = reader.NextNumber();
  int32_t entries = std::clamp<int32_t>(file.count, 0, kMaxRestoreEntries);
  file.entries.reserve(static_cast<size_t>(entries));
  // A count beyond the lines the file holds adds no empty items.
  for (int32_t i = 0; i < entries && !reader.AtEnd(); ++i) file.entries.push_back(reader.Next());
  return file;
}
