/*
 * Tests for the marker file at each call, so a language switch shows in the next text looked up.
 */
#include "text/text_win.h"

#include "app/state.h"
#include "storage/storage_win.h"
#include "text/catalogue.h"

std::string Text(const char* key) {
  const Language language = FileExists(LanguageMarkerPath()) ? Language::French : Language::English;
  return LookupText(key, language, g_restoreListCount);
}
