#pragma once
// The engine's side of Add and Update: entries from live windows, never from a failed capture.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// For each full-list item (its label and item handle), the entry for the window it names, with that
// window's geometry now; empty when the window is gone, is by now another program's, or cannot be
// read. The windows are read all at once.
std::vector<std::string> EntriesForItems(const std::vector<std::pair<std::string, uintptr_t>>& items);

// For each entry, the entry captured afresh under its own label from the window beside it (the one
// a restore pass gives it, see MatchWindows); empty when there is none or it cannot be read.
std::vector<std::string> RecaptureEntries(const std::vector<std::pair<std::string, uintptr_t>>& entries);
