#pragma once
// The engine's side of Add and Update: entries from live windows, never from a failed capture.
#include <cstdint>
#include <string>

// The entry for the window a full-list item names, with that window's geometry now; empty when
// the window is gone, is by now another program's, or cannot be read.
std::string EntryForItem(const std::string& label, uint32_t handle);

struct Recaptured {
  std::string entry;    // empty: nothing to write
  uint32_t handle = 0;  // the window it was captured from
};

// An entry captured afresh under its own label: from the window its item handle names while that
// window is still the labelled program's, else from the window the entry matches in the inventory.
Recaptured RecaptureEntry(const std::string& entry, uint32_t itemHandle, const std::string& inventory);
