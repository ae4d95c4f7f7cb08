#pragma once
// The texts in force, for the configurator and the agent alike, and the restore-list count they
// compose.
#include <windows.h>

#include <cstdint>
#include <string>

#include "text/catalogue.h"

// Entries in list 1008 as last saved, loaded or edited. Its one home: the texts compose it, and only
// the indicators' refresh writes it.
int32_t RestoreListCount();
void RestoreListCountSet(int32_t count);

// The language in force now: French exactly while the language marker exists.
Language LanguageInForce();
// Text of a key in the language in force now, composed with the current restore-list count.
std::string Text(const char* key);
// The same in a given language: the one a window already shows, whatever is in force now.
std::string TextIn(Language language, const char* key);

// A picture of the dialog explains itself with the text of a key: as its tip under the pointer and,
// for a screen reader, as its name, the tip's first line (the light's state, without the advice).
void ExplainPicture(HWND dialog, unsigned id, const char* key);
