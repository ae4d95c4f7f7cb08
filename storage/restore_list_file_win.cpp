#include "storage/restore_list_file_win.h"

#include <windows.h>

#include "storage/files_win.h"
#include "storage/storage_win.h"

namespace {

int32_t VirtualScreenWidth() { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int32_t VirtualScreenHeight() { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }

}  // namespace

bool RestoreListSaved() { return FileExists(RestoreListPath()); }

bool RestoreListFileSave(const std::vector<std::string>& entries) {
  StorageFolderRecreate();
  return FileWriteReplacing(
      RestoreListPath(), ComposeRestoreListFile(VirtualScreenWidth(), VirtualScreenHeight(), entries));
}

RestoreListRead RestoreListFileLoad() {
  RestoreListRead read;
  if (!RestoreListSaved()) return read;
  std::string bytes;
  // A file that cannot be read gives the empty text, as an empty file does.
  if (FileRead(RestoreListPath(), &bytes)) read.file = ParseRestoreListFile(bytes);
  if (read.file.screenWidth == 0 && read.file.screenHeight == 0) {
    read.outcome = RestoreListRead::Outcome::HoldsNoList;
    read.file = RestoreListFile();
    return read;
  }
  read.outcome = RestoreListRead::Outcome::Read;
  read.screenDiffers = read.file.screenWidth != VirtualScreenWidth() ||
                       read.file.screenHeight != VirtualScreenHeight();
  return read;
}
