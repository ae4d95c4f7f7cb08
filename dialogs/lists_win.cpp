/*
 * Wraps the list box messages so that callers count items from 1 and read 0 as none or failed.
 * Calls go through ListSend, which looks the control up anew each time; Index and Number convert
 * between item numbers and the list box's indexes from 0. ListRedrawPaused instead keeps the
 * handle for its lifetime, to hold back drawing during a series of changes.
 */
#include "dialogs/lists_win.h"

#include "dialogs/controls_win.h"
#include "win32/wide_win.h"

namespace {

// A missing control answers LB_ERR rather than the 0 of a failed send, which would read as item 1.
LRESULT ListSend(HWND dialog, unsigned id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND list = ControlHandle(dialog, id);
  if (list == nullptr) return LB_ERR;
  return SendMessageW(list, message, wParam, lParam);
}

// Item 0 becomes index -1, which some messages give a meaning of its own, such as a search from
// the top.
WPARAM Index(int n) { return static_cast<WPARAM>(n - 1); }

// Item numbers count from 1; LB_ERR and LB_ERRSPACE both become 0.
int Number(LRESULT index) { return index < 0 ? 0 : static_cast<int>(index) + 1; }

// The first selected item from item n on; 0 when none.
int NextSelected(HWND dialog, unsigned id, int n) {
  if (n <= 0) return 0;
  const int count = ListCount(dialog, id);
  for (int item = n; item <= count; ++item) {
    // Greater than 0 rather than non-zero, since LB_ERR is negative and must not pass for
    // selected.
    if (ListSend(dialog, id, LB_GETSEL, Index(item), 0) > 0) return item;
  }
  return 0;
}

}  // namespace

ListRedrawPaused::ListRedrawPaused(HWND dialog, unsigned id)
    : list_(ControlHandle(dialog, id)) {
  if (list_ != nullptr) SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
}

ListRedrawPaused::~ListRedrawPaused() {
  if (list_ == nullptr) return;
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  // Nothing was drawn while redraw was off, so the whole list is painted again.
  InvalidateRect(list_, nullptr, TRUE);
}

void ListReset(HWND dialog, unsigned id) { ListSend(dialog, id, LB_RESETCONTENT, 0, 0); }

int ListCount(HWND dialog, unsigned id) {
  const LRESULT count = ListSend(dialog, id, LB_GETCOUNT, 0, 0);
  return count < 0 ? 0 : static_cast<int>(count);
}

int ListAdd(HWND dialog, unsigned id, const std::string& text) {
  const std::wstring wide = Widen(text);
  // In a sorted list box this is the place the text was sorted into, not necessarily the last, and
  // the items after it move up by one number.
  return Number(ListSend(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

int ListFind(HWND dialog, unsigned id, const std::string& text, int after) {
  const std::wstring wide = Widen(text);
  // Matches the beginning of an item, ignoring case. The search starts behind item `after` and
  // wraps round: with 3 it begins at item 4 and can still return 1 to 3.
  return Number(ListSend(dialog, id, LB_FINDSTRING, Index(after), reinterpret_cast<LPARAM>(wide.c_str())));
}

void ListDelete(HWND dialog, unsigned id, int n) {
  ListSend(dialog, id, LB_DELETESTRING, Index(n), 0);
}

std::string ListGetText(HWND dialog, unsigned id, int n) {
  const LRESULT length = ListSend(dialog, id, LB_GETTEXTLEN, Index(n), 0);
  if (length <= 0) return std::string();
  // LB_GETTEXTLEN leaves out the terminating zero that LB_GETTEXT writes, hence one more.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      ListSend(dialog, id, LB_GETTEXT, Index(n), reinterpret_cast<LPARAM>(&text[0]));
  if (copied <= 0) return std::string();
  return Narrow(text.data(), static_cast<int>(copied));
}

void ListSetText(HWND dialog, unsigned id, int n, const std::string& text) {
  const std::wstring wide = Widen(text);
  ListSend(dialog, id, LB_DELETESTRING, Index(n), 0);
  // Inserting, unlike adding, does not sort, so the text stays at n. To the list box this is a new
  // item, so its data and selection have to be set again. n must exist: with 0 nothing is deleted
  // and the text is appended.
  ListSend(dialog, id, LB_INSERTSTRING, Index(n), reinterpret_cast<LPARAM>(wide.c_str()));
}

uintptr_t ListGetData(HWND dialog, unsigned id, int n) {
  // A failed call comes back as LB_ERR, a value with all bits set, not as 0.
  return static_cast<uintptr_t>(ListSend(dialog, id, LB_GETITEMDATA, Index(n), 0));
}

void ListSetData(HWND dialog, unsigned id, int n, uintptr_t value) {
  ListSend(dialog, id, LB_SETITEMDATA, Index(n), static_cast<LPARAM>(value));
}

int ListSelectionCount(HWND dialog, unsigned id) {
  const LRESULT count = ListSend(dialog, id, LB_GETSELCOUNT, 0, 0);
  // A single-selection list box answers LB_ERR here, so it counts as 0 and ListSelectedItems stays
  // empty.
  return count < 0 ? 0 : static_cast<int>(count);
}

std::vector<int> ListSelectedItems(HWND dialog, unsigned id) {
  std::vector<int> items;
  const int selected = ListSelectionCount(dialog, id);
  // With items 2 and 4 of 5 selected, the searches from 1, 3 and 5 give 2, 4 and 0, and the 0 ends
  // the loop.
  for (int n = NextSelected(dialog, id, 1); n != 0 && static_cast<int>(items.size()) < selected;
       n = NextSelected(dialog, id, n + 1)) {
    items.push_back(n);
  }
  return items;
}

void ListSelect(HWND dialog, unsigned id, int n) {
  // LB_SETSEL takes the index in lParam and the state in wParam, so Index does not fit here. It
  // works only on multiple-selection list boxes.
  ListSend(dialog, id, LB_SETSEL, TRUE, static_cast<LPARAM>(n - 1));
}

// n = 0 passes index -1, which the list box takes as every item.
void ListUnselect(HWND dialog, unsigned id, int n) {
  ListSend(dialog, id, LB_SETSEL, FALSE, static_cast<LPARAM>(n - 1));
}
