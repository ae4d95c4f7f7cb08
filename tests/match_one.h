#pragma once
// The tests' shorthand for the window one label takes when it is the only one: the program always
// matches a whole list at once.
#include <cstdint>
#include <string>
#include <string_view>

#include "restore/match.h"

inline uint32_t MatchEntry(std::string_view label, std::string_view inventory) {
  return MatchEntries({std::string(label)}, inventory).front();
}
