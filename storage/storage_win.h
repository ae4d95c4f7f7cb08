#pragma once
// The storage folder, the restore-list path and the paths derived from it, the position file and
// the language marker.
#include <windows.h>

#include <optional>
#include <string>

#include "text/catalogue.h"

// Local application data + "\" + executable base name; creates the folder (one level).
std::string StorageFolderDerive();
std::string ExecutableBaseNameOfProcess();

// The restore-list path: set once at start-up; every other path derives from it.
void RestoreListPathSet(const std::string& path);
const std::string& RestoreListPath();
// The folder of the restore-list path, made again (one level) when it was deleted while the program
// runs: a save must not be lost to that.
void StorageFolderRecreate();

// Paths derived from the restore-list path.
std::string PositionFilePath();
std::string LanguageMarkerPath();

// The dialog's remembered top-left corner, in screen pixels: written as two number lines, read
// back; nothing when the position file does not exist. Where the dialog goes is the configurator's
// to decide.
void PositionSave(POINT topLeft);
std::optional<POINT> PositionLoad();
// French exactly while the language marker exists (a folder of its name too). Asks the disk each
// time: the program asks at start-up and after a switch only.
Language LanguageMarked();
void LanguageSelectFrench();
void LanguageSelectEnglish();
