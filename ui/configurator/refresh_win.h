#pragma once
// The indicators that tell whether list 1008 is the saved list:
// the status light (bitmap and tooltip), the "changes not saved" label 1006 and the Save button.
#include <windows.h>

// What just happened to list 1008.
enum class ListChange {
  Edited,       // entries added, updated or removed
  Saved,        // written to the file
  Loaded,       // refilled from the file
  Relabelled,   // the language changed: only the texts follow
  FileMissing,  // the file was looked for and is not there or holds no list: list 1008 is on no disk
};

// The one refresh of the indicators, after every change of list 1008 and every look at its file:
// recounts list 1008 (the count's one writer), notes after a save or load whether the file holds
// entries (that note's one writer), and sets every indicator for that change.
void IndicatorsShow(HWND dialog, ListChange change);
