#pragma once
// Storage folder and file names, derived from the executable's path.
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
