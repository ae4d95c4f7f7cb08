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

// The language in force, held in memory: the marker on disk is read once at start-up and written
// only by the user's switch, so every text of a run speaks one language, and a lookup reads no file.
Language LanguageInForce();
// Puts the language the marker selects in force: at start-up, and after a switch the marker took.
void LanguageLoad();
// Writes the marker for the language asked for and, once the marker selects it, puts that language
// in force. False when the marker could not be written or removed: the language in force stays.
bool LanguageSwitch(Language wanted);

// Text of a key in the language in force, composed with the current restore-list count.
std::string Text(TextKey key);

// A picture of the dialog explains itself with the text of a key: as its tip under the pointer and,
// for a screen reader, as its name, the tip's first line (the light's state, without the advice).
void ExplainPicture(HWND dialog, unsigned id, TextKey key);
