#include "ui/texts_win.h"

#include "storage/storage_win.h"
#include "text/catalogue.h"
#include "ui/restore_list_count.h"

std::string Text(const char* key) {
  return LookupText(key, FrenchInForce() ? Language::French : Language::English, RestoreListCount());
}
