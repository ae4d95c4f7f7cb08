#pragma once
// Files as the tests see them from outside the program: the test binary and its folder, the
// program's storage folder, whole files read and written, a folder removed with all it holds, the
// restore list the program writes for a screen, and a file another program holds for a while.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "storage/restore_list.h"

namespace testfiles {

// The running test binary; the programs it drives are built beside it.
inline std::wstring BinaryPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// Without a trailing backslash.
inline std::wstring BinaryFolder() {
  const std::wstring path = BinaryPath();
  return path.substr(0, path.find_last_of(L'\\'));
}

inline std::wstring StorageFolder() {
  wchar_t localAppData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData);
  return std::wstring(localAppData) + L"\\zembrit";
}

inline bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Read-only files too.
inline void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

// Replaces the file; creates its folder (not the folders above) when needed.
inline bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  CreateDirectoryW(path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return written == bytes.size();
}

// The size of the virtual screen, which a restore list names in its first two lines.
struct ScreenSize {
  int width;
  int height;
};

inline ScreenSize ThisScreen() {
  return {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The restore-list file the program writes for these entries on that screen (by default the screen
// of now, on which a click restores instead of warning).
inline std::string RestoreListBytes(const std::vector<std::string>& entries,
                                    ScreenSize screen = ThisScreen()) {
  return ComposeRestoreListFile(screen.width, screen.height, entries);
}

// How another program holds the file: sharing nothing, the way a virus scanner holds a fresh file,
// or open for reading and writing and sharing everything, the way an editor or a sync tool keeps it.
enum class Sharing { Nothing, Everything };

// The target held by another program; another thread lets it go after a while, or when the holder
// goes, whichever comes first.
class HeldFile {
 public:
  HeldFile(const std::wstring& path, DWORD holdMs, Sharing sharing = Sharing::Nothing)
      : holdMs_(holdMs), released_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    const bool all = sharing == Sharing::Everything;
    handle_ = CreateFileW(path.c_str(), all ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                          all ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ != INVALID_HANDLE_VALUE) thread_ = CreateThread(nullptr, 0, Release, this, 0, nullptr);
  }
  ~HeldFile() {
    SetEvent(released_);
    if (thread_) {
      WaitForSingleObject(thread_, INFINITE);
      CloseHandle(thread_);
    }
    CloseHandle(released_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool Holding() const { return thread_ != nullptr; }

 private:
  static DWORD WINAPI Release(void* self) {
    HeldFile* held = static_cast<HeldFile*>(self);
    WaitForSingleObject(held->released_, held->holdMs_);
    CloseHandle(held->handle_);
    return 0;
  }

  DWORD holdMs_;
  HANDLE released_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  HANDLE thread_ = nullptr;
};

}  // namespace testfiles
