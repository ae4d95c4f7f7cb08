#include "storage/storage_win.h"

#include <shlobj.h>

#include <algorithm>
#include <string>

#include "storage/lines.h"
#include "storage/paths.h"
#include "ui/layer/holders_win.h"
#include "ui/layer/wide_win.h"

namespace {

// Set once at start-up; every other path derives from it.
std::string g_restoreListPath;

bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool WriteTemporary(const std::wstring& path, const std::string& bytes, Durability durability) {
  FileHolder file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  const bool written = WriteAll(file.get(), bytes) &&
                       (durability == Durability::Cached || FlushFileBuffers(file.get()));
  return file.reset() && written;
}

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

bool FileExists(const std::string& path) {
  return GetFileAttributesW(WidenPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileRead(const std::string& path, std::string* bytes) {
  bytes->clear();
  FileHolder file(CreateFileW(WidenPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof(buffer), &got, nullptr)) return false;
    if (got == 0) return true;
    bytes->append(buffer, got);
  }
}

bool FileWriteReplacing(const std::string& path, const std::string& bytes, Durability durability) {
  const std::wstring target = WidenPath(path);
  const std::wstring temporary = target + L".tmp";
  const DWORD replace = MOVEFILE_REPLACE_EXISTING |
                        (durability == Durability::Flushed ? MOVEFILE_WRITE_THROUGH : 0);
  if (WriteTemporary(temporary, bytes, durability) &&
      MoveFileExW(temporary.c_str(), target.c_str(), replace)) {
    return true;
  }
  DeleteFileW(temporary.c_str());
  return false;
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
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool FrenchInForce() { return FileExists(LanguageMarkerPath()); }

void LanguageSelectFrench() {
  FileWriteReplacing(LanguageMarkerPath(), "anticonstitutionnellement\r\n", Durability::Cached);
}

void LanguageSelectEnglish() {
  const std::string marker = LanguageMarkerPath();
  const size_t slash = marker.find_last_of('\\');
  const std::wstring folder = WidenPath(slash == std::string::npos ? "" : marker.substr(0, slash + 1));
  WIN32_FIND_DATAW found;
  FindHolder search(FindFirstFileW(WidenPath(marker).c_str(), &found));
  if (!search.valid()) return;
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
  do {
    if (found.dwFileAttributes & kept) continue;
    if (!DeleteFileW((folder + found.cFileName).c_str())) return;
  } while (FindNextFileW(search.get(), &found));
}
