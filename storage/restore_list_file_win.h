#pragma once
// The restore-list file as the program reads and writes it: with the virtual-screen size of now.
#include <string>
#include <vector>

#include "storage/restore_list.h"

// Writes the entries with the current virtual-screen size. False when they are not fully in place;
// the previous file is then as it was.
bool RestoreListFileSave(const std::vector<std::string>& entries);

struct RestoreListRead {
  enum class Outcome {
    Missing,     // no file: nothing to load
    Unreadable,  // exists but cannot be read now (held by another program)
    Read,
  };
  Outcome outcome = Outcome::Missing;
  RestoreListFile file;
  // Saved for another virtual-screen size. A file that cannot be read counts as such too: its
  // size cannot be compared, so nothing may move without the user's say.
  bool screenDiffers = false;
};
RestoreListRead RestoreListFileLoad();
