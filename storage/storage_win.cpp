/*
 * Derives the storage folder and keeps one shared path, from which the position file and the
 * language marker get theirs on each call. RestoreListPathSet therefore has to run before anything
 * here that saves, loads or switches language. The position is stored as text, while the language
 * is told by the marker's existence alone.
 */
#include "storage/storage_win.h"

#include <shlobj.h>

#include <cstdint>
#include <optional>
#include <string>

#include "storage/files_win.h"
#include "storage/lines.h"
#include "storage/paths.h"
#include "text/strings.h"
#include "win32/holders_win.h"
#include "win32/wide_win.h"

namespace {

// Set once at start-up; every other path derives from it.
std::string g_restoreListPath;

}  // namespace

std::string ExecutableBaseNameOfProcess() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return ExecutableBaseName(NarrowPath(path, static_cast<int>(length)));
}

std::string StorageFolderDerive() {
  wchar_t localAppData[MAX_PATH + 1] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData)))
    localAppData[0] = L'\0';
  const std::string folder =
      StorageFolderPath(NarrowPath(localAppData, -1), ExecutableBaseNameOfProcess());
  // The result is ignored: the call also fails when the folder is already there, and the path is
  // returned either way.
  CreateDirectoryW(WidenPath(folder).c_str(), nullptr);
  return folder;
}

void StorageFolderRecreate() {
  const size_t nameStart = FileNameStart(g_restoreListPath);
  // Dropping one more character leaves out the separator: for C:\a\list the name starts at 5 and
  // the folder is the first 4 characters, C:\a. The test also keeps 0 - 1 from wrapping round.
  if (nameStart > 1) CreateDirectoryW(WidenPath(g_restoreListPath.substr(0, nameStart - 1)).c_str(), nullptr);
}

void RestoreListPathSet(const std::string& path) { g_restoreListPath = path; }

const std::string& RestoreListPath() { return g_restoreListPath; }

std::string PositionFilePath() { return DerivedPath(g_restoreListPath, ".ini"); }

std::string LanguageMarkerPath() { return DerivedPath(g_restoreListPath, ".fr"); }

void PositionSave(POINT topLeft) {
  FileWriteReplacing(PositionFilePath(), NumberLine(topLeft.x) + NumberLine(topLeft.y), Durability::Cached);
}

std::optional<POINT> PositionLoad() {
  const std::string path = PositionFilePath();
  if (!FileExists(path)) return std::nullopt;
  std::string bytes;
  FileRead(path, &bytes);  // unreadable: both coordinates read as 0
  LineReader lines(bytes);
  POINT topLeft{};
  // Same order as PositionSave writes: x, then y.
  topLeft.x = lines.NextNumber();
  topLeft.y = lines.NextNumber();
  return topLeft;
}

Language LanguageMarked() { return FileExists(LanguageMarkerPath()) ? Language::French : Language::English; }

void LanguageSelectFrench() {
  FileWriteReplacing(LanguageMarkerPath(), "anticonstitutionnellement\r\n", Durability::Cached);
}

void LanguageSelectEnglish() {
  const std::string marker = LanguageMarkerPath();
  // The search gives bare names, so each needs this folder in front to be deleted.
  const std::wstring folder = WidenPath(marker.substr(0, FileNameStart(marker)));
  WIN32_FIND_DATAW found;
  FindHolder search(FindFirstFileW(WidenPath(marker).c_str(), &found));
  if (!search.valid()) return;
  // A marker with one of these attributes is skipped, so LanguageMarked still answers French
  // afterwards.
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
  do {
    if (found.dwFileAttributes & kept) continue;
    if (!DeleteFileW((folder + found.cFileName).c_str())) return;
  } while (FindNextFileW(search.get(), &found));
}
