#pragma once
// The indicators that tell whether list 1008 is the saved list:
// the status light (bitmap and tooltip), the "changes not saved" label 1006 and the Save button.
#include <windows.h>

#include "ui/restore_list_count.h"

// What just happened to list 1008.
enum class ListChange {
  Edited,    // entries added, updated or removed
  Saved,     // written to the file
  Loaded,    // refilled from the file
  Relabelled,  // the language changed: only the texts follow
};

// Recounts list 1008 (the count's one writer), notes after a save or load whether the file holds
// entries (that note's one writer), and sets every indicator for that change.
void IndicatorsShow(HWND dialog, ListChange change);

// After an edit of list 1008.
inline void StateRefresh(HWND dialog) { IndicatorsShow(dialog, ListChange::Edited); }
