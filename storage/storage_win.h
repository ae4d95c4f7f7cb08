#pragma once
// The storage folder, the restore-list path and the paths derived from it, the position file and
// the language marker.
#include <windows.h>

#include <string>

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

void PositionSave(HWND dialog);
void PositionLoad(HWND dialog);
// The texts are French exactly while the language marker exists.
bool FrenchInForce();
void LanguageSelectFrench();
void LanguageSelectEnglish();
