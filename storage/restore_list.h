#pragma once
// Restore-list file bytes: screen width, height and entry count as number lines, then the entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A count beyond this is not believed: the load adds at most this many items, so a damaged count
// line cannot make it run away. Add stops there too, so every list the program saves loads whole.
constexpr int32_t kMaxRestoreEntries = 4096;

std::string ComposeRestoreListFile(int32_t screenWidth, int32_t screenHeight,
                                   const std::vector<std::string>& entries);

struct RestoreListFile {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t count = 0;                 // as written on line 3
  std::vector<std::string> entries;  // count entries, bounded by the lines present
};

RestoreListFile ParseRestoreListFile(std::string_view bytes);
