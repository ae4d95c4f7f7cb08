#include "storage/restore_list.h"

#include <algorithm>

#include "storage/lines.h"

std::string ComposeRestoreListFile(int32_t screenWidth, int32_t screenHeight,
                                   const std::vector<std::string>& entries) {
  std::string bytes = NumberLine(screenWidth) + NumberLine(screenHeight) +
                      NumberLine(static_cast<int32_t>(entries.size()));
  for (const std::string& entry : entries) {
    // A CR or Ctrl-Z inside an entry would split it or end the data on the next load and shift
    // every later entry; a lone LF reads back unchanged.
    for (char c : entry) bytes += (c == '\r' || c == 26) ? ' ' : c;
    bytes += "\r\n";
  }
  return bytes;
}

RestoreListFile ParseRestoreListFile(std::string_view bytes) {
  RestoreListFile file;
  LineReader reader(bytes);
  file.screenWidth = reader.NextNumber();
  file.screenHeight = reader.NextNumber();
  file.count = reader.NextNumber();
  int32_t entries = std::clamp<int32_t>(file.count, 0, kMaxRestoreEntries);
  file.entries.reserve(static_cast<size_t>(entries));
  for (int32_t i = 0; i < entries; ++i) file.entries.push_back(reader.Next());
  return file;
}
