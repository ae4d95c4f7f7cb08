#pragma once
// List boxes, their items numbered from 1.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A list box drawn item by item takes seconds over a few thousand edits: it does not draw while
// the holder lives, and is drawn whole once it goes. Holders of one list do not nest.
class ListRedrawPaused {
 public:
  ListRedrawPaused(HWND dialog, unsigned id);
  ~ListRedrawPaused();
  ListRedrawPaused(const ListRedrawPaused&) = delete;
  ListRedrawPaused& operator=(const ListRedrawPaused&) = delete;

 private:
  HWND list_;
};

void ListReset(HWND dialog, unsigned id);
int ListCount(HWND dialog, unsigned id);
int ListAdd(HWND dialog, unsigned id, const std::string& text);
// The first item after item `after` (0: from the top, and round past the end) whose text begins
// with the text, letter case ignored; 0 when none.
int ListFind(HWND dialog, unsigned id, const std::string& text, int after = 0);
void ListDelete(HWND dialog, unsigned id, int n);
std::string ListGetText(HWND dialog, unsigned id, int n);
void ListSetText(HWND dialog, unsigned id, int n, const std::string& text);
uintptr_t ListGetData(HWND dialog, unsigned id, int n);
void ListSetData(HWND dialog, unsigned id, int n, uintptr_t value);
int ListSelectionCount(HWND dialog, unsigned id);
// The selected items' numbers, in the list's order.
std::vector<int> ListSelectedItems(HWND dialog, unsigned id);
void ListSelect(HWND dialog, unsigned id, int n);
void ListUnselect(HWND dialog, unsigned id, int n);  // n = 0: all
