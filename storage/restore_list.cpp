#include "storage/restore_list.h"

#include <utility>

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
  reader.Next();  // the count line, which the entry lines themselves make good
  while (file.entries.size() < static_cast<size_t>(kMaxRestoreEntries) && !reader.AtEnd()) {
    std::string line = reader.Next();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    file.entries.push_back(std::move(line));
  }
  return file;
}
