/*
 * Looks texts up from two values held in memory, the language and the list count. A text already
 * shown therefore stays as it was until its caller sets it again.
 */
#include "ui/texts_win.h"

#include "dialogs/controls_win.h"
#include "dialogs/tooltip_win.h"
#include "storage/storage_win.h"
#include "text/catalogue.h"

namespace {

int32_t g_restoreListCount = 0;

}  // namespace

int32_t RestoreListCount() { return g_restoreListCount; }

void RestoreListCountSet(int32_t count) { g_restoreListCount = count; }

namespace {

Language g_languageInForce = Language::English;

}  // namespace

Language LanguageInForce() { return g_languageInForce; }

void LanguageLoad() { g_languageInForce = LanguageMarked(); }

bool LanguageSwitch(Language wanted) {
  if (wanted == Language::French) {
    LanguageSelectFrench();
  } else {
    LanguageSelectEnglish();
  }
  // Reading the marker back is how a failed write or removal is noticed.
  if (LanguageMarked() != wanted) return false;
  LanguageLoad();
  return true;
}

std::string Text(TextKey key) { return LookupText(key, g_languageInForce, RestoreListCount()); }

void ExplainPicture(HWND dialog, unsigned id, TextKey key) {
  const std::string text = Text(key);
  TooltipSet(ControlHandle(dialog, id), text);
  // Without a '\r', find gives npos and the whole text becomes the name.
  ControlSetName(dialog, id, text.substr(0, text.find('\r')));
}
