#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/startup_win.h"
#include "restore/inventory_win.h"

bool InstanceGuardRefuses() {
  // The running process is one of the ids, so a count of 1 is this copy alone.
  std::vector<DWORD> ids(1025);
  DWORD bytes = 0;
  if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) bytes = 0;
  int32_t copies = 0;
  for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
    if (ProcessExeName(ids[i]).find("zembrit.exe") == std::string::npos) continue;
    if (++copies > 1) {
      Beep(750, 50);
      Beep(550, 50);
      return true;
    }
  }
  return false;
}
