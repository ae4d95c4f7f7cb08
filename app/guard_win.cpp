#include "app/guard_win.h"

#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "win32/sounds_win.h"

namespace {

// Process ids looked at; on a machine running more processes the rest are not.
constexpr size_t kProcessIdsRead = 1025;

}  // namespace

bool InstanceGuardRefuses() {
  // The running process is one of the ids, so a count of 1 is this copy alone.
  std::vector<DWORD> ids(kProcessIdsRead);
  DWORD bytes = 0;
  if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) bytes = 0;
  int32_t copies = 0;
  for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
    if (ProcessExeName(ids[i]).find(kProgramFileName) == std::string::npos) continue;
    if (++copies > 1) {
      BeepsFalling();
      return true;
    }
  }
  return false;
}
