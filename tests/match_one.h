#pragma once
// The tests' shorthands for inventories written as their lines read, and for the window one label
// takes when it is the only one: the program always matches a whole list at once.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "restore/inventory.h"
#include "restore/match.h"

// Windows written as "handle,[program]  title": the program runs to the first "]  ", the title is
// the rest. The windows that `secondary` names are palettes or side windows.
inline Inventory Windows(std::initializer_list<std::string_view> lines, const std::vector<uintptr_t>& secondary = {}) {
  Inventory inventory;
  for (std::string_view line : lines) {
    const size_t comma = line.find(',');
    const size_t close = line.find("]  ", comma);
    ListedWindow window;
    window.window = std::stoull(std::string(line.substr(0, comma)));
    window.program = std::string(line.substr(comma + 2, close - comma - 2));
    window.title = std::string(line.substr(close + 3));
    for (uintptr_t palette : secondary) window.main = window.main && palette != window.window;
    inventory.push_back(window);
  }
  return inventory;
}

inline uintptr_t MatchEntry(std::string_view label, const Inventory& inventory) {
  return MatchEntries({std::string(label)}, inventory).front();
}
