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

Language LanguageInForce() { return FrenchInForce() ? Language::French : Language::English; }

std::string Text(const char* key) { return TextIn(LanguageInForce(), key); }

std::string TextIn(Language language, const char* key) { return LookupText(key, language, RestoreListCount()); }

void ExplainPicture(HWND dialog, unsigned id, const char* key) {
  const std::string text = Text(key);
  TooltipSet(ControlHandle(dialog, id), text);
  ControlSetName(dialog, id, text.substr(0, text.find('\r')));
}
