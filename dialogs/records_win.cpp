/*
 * Keeps one record per window in a map keyed by handle. Pointers and references handed out stay
 * good while other records come and go, and end when their own record is erased.
 */
#include "dialogs/records_win.h"

namespace {

std::map<HWND, Record> g_records;

// The control gets its font from before, then the record lets go of ours.
void ReleaseFont(Record& record) {
  if (record.font == nullptr) return;
  // A window already destroyed cannot take its old font back; its share is still released.
  if (IsWindow(record.window)) {
    SendMessageW(record.window, WM_SETFONT, reinterpret_cast<WPARAM>(record.previousFont), FALSE);
  }
  record.font.reset();
}

}  // namespace

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

Record& NewRecord(HWND window, HWND dialog) {
  Record& record = g_records[window];
  record = Record();
  record.window = window;
  record.dialog = dialog;
  return record;
}

Record* FindRecord(HWND window) {
  if (window == nullptr) return nullptr;
  auto found = g_records.find(window);
  return found == g_records.end() ? nullptr : &found->second;
}

Record* FindDialogRecord(HWND window) {
  Record* record = FindRecord(window);
  return record != nullptr && record->isDialog ? record : nullptr;
}

void RemoveRecords(HWND dialog) {
  for (auto it = g_records.begin(); it != g_records.end();) {
    // The dialog's own record names itself as its dialog too, so it is passed over here and goes
    // last, after its controls' records.
    if (!it->second.isDialog && it->second.dialog == dialog) {
      ReleaseFont(it->second);
      it = g_records.erase(it);
    } else {
      ++it;
    }
  }
  auto own = g_records.find(dialog);
  if (own != g_records.end()) {
    ReleaseFont(own->second);
    g_records.erase(own);
  }
}

const std::map<HWND, Record>& Records() { return g_records; }
