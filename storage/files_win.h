#pragma once
// Whole files read, and replaced in one step, in UTF-16 paths given as UTF-8 text; a file another
// program holds for a moment is waited for briefly.
#include <string>

#include "win32/system_error_win.h"

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// The whole file, or the reason it could not be opened or read. It is opened sharing reading,
// writing and deleting, so that another program that keeps it open and shares it never stops the
// read; one that shares nothing is waited for briefly, as a save waits for it.
SystemOutcome FileRead(const std::string& path, std::string* bytes);
// Writes a temporary file of its own beside the target and replaces the target in one step, so a
// failed write leaves the previous file as it was and no temporary behind. A target held for a
// moment by another program is waited for briefly; a read-only target, or a folder in its place,
// is refused. Temporaries that saves cut short left of the target go first. Done when the new
// content is in place; otherwise the reason of the step that failed.
// Durable: the data reaches the disk before the replace (the restore list); the small files
// written on every system command skip that wait.
enum class Durability { Flushed, Cached };
SystemOutcome FileWriteReplacing(const std::string& path, const std::string& bytes,
                                 Durability durability = Durability::Flushed);
