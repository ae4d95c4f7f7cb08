#include "ui/texts_win.h"

#include "dialogs/controls_win.h"
#include "dialogs/tooltip_win.h"
#include "storage/storage_win.h"
#include "text/catalogue.h"
#include "ui/restore_list_count.h"

std::string Text(const char* key) {
  return LookupText(key, FrenchInForce() ? Language::French : Language::English, RestoreListCount());
}

void ExplainPicture(HWND dialog, unsigned id, const char* key) {
  const std::string text = Text(key);
  TooltipSet(ControlHandle(dialog, id), text);
  ControlSetName(dialog, id, text.substr(0, text.find('\r')));
}
