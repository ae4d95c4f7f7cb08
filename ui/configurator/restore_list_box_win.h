#pragma once
// List 1008 is the restore list: these fill it from the file, save it, and hand its entries out.
#include <windows.h>

#include <string>
#include <vector>

#include "win32/system_error_win.h"

// Every item of list 1008, in the list's order: what Save writes and the restore pass visits.
std::vector<std::string> RestoreListEntries(HWND dialog);

// Writes list 1008 to the file; what came of it is for the caller to show.
SystemOutcome RestoreListSave(HWND dialog);

// What a look at the file leaves in list 1008. A file that holds no list or is gone leaves the
// entries of the last read or save, with that read's answer: a list once found saved for another
// screen is not restored without the warning because its file was emptied.
enum class ListRead {
  ThisScreen,   // a list saved for the virtual-screen size of now
  OtherScreen,  // a list saved for another virtual-screen size
  // The file is there and could not be read: list 1008 and the indicators stay as they were, and
  // nothing may act on the list as if it were the file's.
  Unreadable,
};

// Refills list 1008 from the file. No file, or one that holds no list (an empty file, one another
// program filled with something else, a folder in its place), leaves the list as it is, shown as
// not saved: emptying it would lose the entries without a word and invite saving an empty list.
ListRead RestoreListLoad(HWND dialog);
