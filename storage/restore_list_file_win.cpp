#include "storage/restore_list_file_win.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "storage/files_win.h"
#include "storage/storage_win.h"

namespace {

int32_t VirtualScreenWidth() { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int32_t VirtualScreenHeight() { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }

// The bytes of the list the program last read from the file or wrote to it: a Save over anything
// else would overwrite what another program put there unseen. Nothing before the first read.
std::optional<std::string> g_lastSeen;

bool HoldsNoList(const RestoreListFile& file) { return file.screenWidth == 0 && file.screenHeight == 0; }

enum class Look { Missing, Unreadable, Read };

// The file's bytes; a folder in its place reads as empty, a file that is gone as missing.
Look LookAt(std::string* bytes) {
  bytes->clear();
  const std::string& path = RestoreListPath();
  if (!FileExists(path)) return Look::Missing;
  if (FolderExists(path)) return Look::Read;
  const SystemOutcome read = FileRead(path, bytes);
  if (read.done()) return Look::Read;
  return read.error() == ERROR_FILE_NOT_FOUND ? Look::Missing : Look::Unreadable;
}

}  // namespace

bool RestoreListFileExists() { return FileExists(RestoreListPath()); }

SystemOutcome RestoreListFileSave(const std::vector<std::string>& entries) {
  StorageFolderRecreate();
  std::string bytes = ComposeRestoreListFile(VirtualScreenWidth(), VirtualScreenHeight(), entries);
  const SystemOutcome saved = FileWriteReplacing(RestoreListPath(), bytes);
  if (saved.done()) g_lastSeen = std::move(bytes);
  return saved;
}

RestoreListRead RestoreListFileLoad() {
  RestoreListRead read;
  std::string bytes;
  switch (LookAt(&bytes)) {
    case Look::Missing: return read;
    case Look::Unreadable: read.outcome = RestoreListRead::Outcome::Unreadable; return read;
    case Look::Read: break;
  }
  read.file = ParseRestoreListFile(bytes);
  if (HoldsNoList(read.file)) {
    read.outcome = RestoreListRead::Outcome::HoldsNoList;
    read.file = RestoreListFile();
    return read;
  }
  g_lastSeen = std::move(bytes);
  read.outcome = RestoreListRead::Outcome::Read;
  read.screenDiffers = read.file.screenWidth != VirtualScreenWidth() ||
                       read.file.screenHeight != VirtualScreenHeight();
  return read;
}

ListFileNow RestoreListFileNow() {
  std::string bytes;
  switch (LookAt(&bytes)) {
    case Look::Missing: return ListFileNow::AsLastSeen;
    case Look::Unreadable: return ListFileNow::Unreadable;
    case Look::Read: break;
  }
  if (HoldsNoList(ParseRestoreListFile(bytes)) || bytes == g_lastSeen) return ListFileNow::AsLastSeen;
  return ListFileNow::Changed;
}
