#include "storage/storage_win.h"

#include <shlobj.h>

#include <cstdint>
#include <string>

#include "storage/files_win.h"
#include "storage/lines.h"
#include "storage/paths.h"
#include "text/strings.h"
#include "win32/holders_win.h"
#include "win32/monitor_win.h"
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
  CreateDirectoryW(WidenPath(folder).c_str(), nullptr);
  return folder;
}

void StorageFolderRecreate() {
  const size_t nameStart = FileNameStart(g_restoreListPath);
  if (nameStart > 1) CreateDirectoryW(WidenPath(g_restoreListPath.substr(0, nameStart - 1)).c_str(), nullptr);
}

void RestoreListPathSet(const std::string& path) { g_restoreListPath = path; }

const std::string& RestoreListPath() { return g_restoreListPath; }

std::string PositionFilePath() { return DerivedPath(g_restoreListPath, ".ini"); }

std::string LanguageMarkerPath() { return DerivedPath(g_restoreListPath, ".fr"); }

void PositionSave(HWND dialog) {
  // A minimised window sits far off-screen; keep the last real position instead.
  if (IsIconic(dialog)) return;
  RECT rect;
  if (!GetWindowRect(dialog, &rect)) return;
  FileWriteReplacing(PositionFilePath(), NumberLine(rect.left) + NumberLine(rect.top),
                     Durability::Cached);
}

void PositionLoad(HWND dialog) {
  const std::string path = PositionFilePath();
  if (!FileExists(path)) return;
  std::string bytes;
  FileRead(path, &bytes);  // unreadable: both coordinates read as 0
  LineReader lines(bytes);
  const int32_t x = lines.NextNumber();
  const int32_t y = lines.NextNumber();
  // The place was remembered on a monitor that is gone: there the dialog would show nowhere. It
  // stays centred, and the file keeps the place for when the monitor is back.
  if (!WindowOnAMonitorAt(dialog, x, y)) return;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool FrenchInForce() { return FileExists(LanguageMarkerPath()); }

void LanguageSelectFrench() {
  FileWriteReplacing(LanguageMarkerPath(), "anticonstitutionnellement\r\n", Durability::Cached);
}

void LanguageSelectEnglish() {
  const std::string marker = LanguageMarkerPath();
  const std::wstring folder = WidenPath(marker.substr(0, FileNameStart(marker)));
  WIN32_FIND_DATAW found;
  FindHolder search(FindFirstFileW(WidenPath(marker).c_str(), &found));
  if (!search.valid()) return;
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
  do {
    if (found.dwFileAttributes & kept) continue;
    if (!DeleteFileW((folder + found.cFileName).c_str())) return;
  } while (FindNextFileW(search.get(), &found));
}
