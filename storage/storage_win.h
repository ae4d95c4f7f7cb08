#pragma once
// The storage folder, the position file and the language marker; file reading and safe writing.
#include <windows.h>

#include <optional>
#include <string>

// Local application data + "\" + executable base name; creates the folder (one level).
std::string StorageFolderDerive();
std::string ExecutableBaseNameOfProcess();

bool FileExists(const std::string& path);
// The whole file, or false when it cannot be opened. A file another program holds for a moment is
// waited for briefly, as a save waits for it.
bool FileRead(const std::string& path, std::string* bytes);
// Writes a temporary file of its own beside the target and replaces the target in one step, so a
// failed write leaves the previous file as it was and no temporary behind. A target held for a
// moment by another program is waited for briefly; a read-only target, or a folder in its place,
// is refused. Temporaries that saves cut short left of the target go first. False when the new
// content is not in place.
// Durable: the data reaches the disk before the replace (the restore list); the small files
// written on every system command skip that wait.
enum class Durability { Flushed, Cached };
bool FileWriteReplacing(const std::string& path, const std::string& bytes,
                        Durability durability = Durability::Flushed);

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
// The texts are French exactly while the language marker exists.
bool FrenchInForce();
void LanguageSelectFrench();
void LanguageSelectEnglish();
