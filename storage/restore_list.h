#pragma once
// Restore-list file bytes: screen width, height and entry count as number lines, then the entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The load adds at most this many items, so a file of millions of lines cannot make it run away.
// Add stops there too, so every list the program saves loads whole.
constexpr int32_t kMaxRestoreEntries = 4096;

std::string ComposeRestoreListFile(int32_t screenWidth, int32_t screenHeight,
                                   const std::vector<std::string>& entries);

struct RestoreListFile {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::vector<std::string> entries;
};

// Every entry line the file holds, up to the limit, whatever its count line says: a user who adds
// a line in a text editor and leaves the count as it was keeps the entry. A blank line (nothing
// but blanks and TABs) is no entry.
RestoreListFile ParseRestoreListFile(std::string_view bytes);
