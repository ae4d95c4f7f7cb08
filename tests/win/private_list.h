#pragma once
// The restore list, and every path derived from it, pointed into a fresh folder of its own under the
// temporary folder; the old path comes back and the folder goes, with all it holds, when the holder goes.
#include <windows.h>

#include <set>
#include <string>

#include "storage/storage_win.h"
#include "test_files.h"
#include "win32/wide_win.h"

class PrivateList {
 public:
  PrivateList() = default;
  PrivateList(const PrivateList&) = delete;
  PrivateList& operator=(const PrivateList&) = delete;
  ~PrivateList() { Close(); }

  // False when the folder could not be made; the path points there all the same.
  bool Open(const std::string& tag) {
    static int serial = 0;
    Close();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = NarrowPath(temp, -1) + "zembrit-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(++serial);
    const bool made = CreateDirectoryW(WidenPath(folder_).c_str(), nullptr) != FALSE;
    savedPath_ = RestoreListPath();
    RestoreListPathSet(folder_ + "\\zembrit.cfg");
    open_ = true;
    return made;
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    RestoreListPathSet(savedPath_);
    testfiles::RemoveTree(WidenPath(folder_));
  }

  const std::string& folder() const { return folder_; }

  // The names of the files and folders in it.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WidenPath(folder_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = NarrowPath(found.cFileName, -1);
      if (name != "." && name != "..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  bool open_ = false;
  std::string folder_;
  std::string savedPath_;
};
