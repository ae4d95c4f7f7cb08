#pragma once
// The restore-list file as the program reads and writes it: with the virtual-screen size of now.
#include <string>
#include <vector>

#include "storage/restore_list.h"

// Whether a list is saved: its file is there. What decides the light, the hand-over to the agent
// and whether closing the dialog ends the program.
bool RestoreListSaved();

// Writes the entries with the current virtual-screen size. False when they are not fully in place,
// with the system's reason in GetLastError; the previous file is then as it was.
bool RestoreListFileSave(const std::vector<std::string>& entries);

struct RestoreListRead {
  enum class Outcome {
    Missing,  // no file: nothing to load
    // A file whose screen size reads as 0 x 0: empty, filled with something else, a folder, or
    // held by another program past the wait. No save of the program gives one.
    HoldsNoList,
    Read,
  };
  Outcome outcome = Outcome::Missing;
  RestoreListFile file;
  // Read, and saved for another virtual-screen size.
  bool screenDiffers = false;
};
RestoreListRead RestoreListFileLoad();
