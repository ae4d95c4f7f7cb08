#pragma once
// Whole files read, and replaced in one step, in UTF-16 paths given as UTF-8 text; a file another
// program holds for a moment is waited for briefly.
#include <string>

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// The whole file, or false when it cannot be opened or read, with the system's reason in
// GetLastError. It is opened sharing reading, writing and deleting, so that another program that
// keeps it open and shares it never stops the read; one that shares nothing is waited for briefly,
// as a save waits for it.
bool FileRead(const std::string& path, std::string* bytes);
// Writes a temporary file of its own beside the target and replaces the target in one step, so a
// failed write leaves the previous file as it was and no temporary behind. A target held for a
// moment by another program is waited for briefly; a read-only target, or a folder in its place,
// is refused. Temporaries that saves cut short left of the target go first. False when the new
// content is not in place, with the system's reason in GetLastError.
// Durable: the data reaches the disk before the replace (the restore list); the small files
// written on every system command skip that wait.
enum class Durability { Flushed, Cached };
bool FileWriteReplacing(const std::string& path, const std::string& bytes,
                        Durability durability = Durability::Flushed);
