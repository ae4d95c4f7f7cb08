#pragma once
// List 1008 is the restore list: these fill it from the file, save it, and hand its entries out.
#include <windows.h>

#include <string>
#include <vector>

// Every item of list 1008, in the list's order: what Save writes and the restore pass visits.
std::vector<std::string> RestoreListEntries(HWND dialog);

// Saves list 1008. False when the file is not fully written: the indicators then keep showing
// unsaved changes, or the user would trust a list that is not on the disk.
bool RestoreListSave(HWND dialog);

// Refills list 1008 from the file. True when it was saved for another virtual-screen size, or
// exists but cannot be read now: that leaves the list as it is, since emptying it would invite
// saving an empty list over the user's file. No file leaves the list too, shown as not saved.
bool RestoreListLoad(HWND dialog);
