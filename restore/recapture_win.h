#pragma once
// The engine's side of Add and Update: entries from live windows, never from a failed capture.
#include <cstdint>
#include <string>

// The entry for the window a full-list item names, with that window's geometry now; empty when
// the window is gone, is by now another program's, or cannot be read.
std::string EntryForItem(const std::string& label, uintptr_t item);

// The entry captured afresh under its own label from the window a restore pass gives it (see
// MatchWindows); empty when there is no such window or it cannot be read.
std::string RecaptureEntry(const std::string& entry, uintptr_t window);
