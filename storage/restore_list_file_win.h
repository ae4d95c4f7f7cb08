#pragma once
// The restore-list file as the program reads and writes it: with the virtual-screen size of now.
#include <string>
#include <vector>

#include "storage/restore_list.h"
#include "win32/system_error_win.h"

// Whether the restore-list file is there, whatever it holds. What decides the light, the hand-over
// to the agent and whether closing the dialog ends the program.
bool RestoreListFileExists();

// Writes the entries with the current virtual-screen size. Done when they are fully in place;
// otherwise the reason, and the previous file is as it was.
SystemOutcome RestoreListFileSave(const std::vector<std::string>& entries);

struct RestoreListRead {
  enum class Outcome {
    Missing,  // no file: nothing to load
    // A file whose screen size reads as 0 x 0: empty, filled with something else, or a folder. No
    // save of the program gives one.
    HoldsNoList,
    // A file that is there and could not be read: another program holds it past the wait. What it
    // holds is not known, so it is no empty list.
    Unreadable,
    Read,
  };
  Outcome outcome = Outcome::Missing;
  RestoreListFile file;
  // Read, and saved for another virtual-screen size.
  bool screenDiffers = false;
};
RestoreListRead RestoreListFileLoad();

// The file as a Save would find it: whether it may be replaced without asking the user.
enum class ListFileNow {
  // Missing, holding no list, or holding the very list the program last read from it or wrote.
  AsLastSeen,
  // Holding a list the program never read from it nor wrote: another program wrote it, or held it
  // when the program tried to read it.
  Changed,
  Unreadable,
};
ListFileNow RestoreListFileNow();
