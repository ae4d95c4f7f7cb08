#pragma once
// Storage folder and file names, derived from the executable's path.
#include <cstdint>
#include <string>
#include <string_view>

// File name of a full path without its last extension: C:\Tools\my.tool.exe gives my.tool.
std::string ExecutableBaseName(std::string_view fullPath);

// Local application-data folder (blanks trimmed) + "\" + base name; no trailing "\".
std::string StorageFolderPath(std::string_view localAppData, std::string_view baseName);

// folder + "\" + base name + ".cfg".
std::string RestoreListPathFor(std::string_view folder, std::string_view baseName);

// The restore-list path with its final ".cfg" replaced by the ending (".ini", ".fr"). Only the
// extension is replaced, so a folder whose name holds ".cfg" is left alone.
std::string DerivedPath(std::string_view restoreListPath, std::string_view ending);

// A save writes its new content to a temporary file of its own beside the target, named
// target name + "." + eight hex digits + ".tmp"; this composes that name.
std::string TemporaryFileName(std::string_view targetName, uint32_t unique);

// Whether a file name is one a save of the target wrote as its temporary: the naming above, or the
// fixed target name + ".tmp" of earlier versions. Letters compare without regard to ASCII case, as
// the file system compares names.
bool IsTemporaryFileNameOf(std::string_view fileName, std::string_view targetName);
