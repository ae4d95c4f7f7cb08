#include "app/guard_win.h"

#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "win32/holders_win.h"
#include "win32/sounds_win.h"

namespace {

// Process ids looked at; on a machine running more processes the rest are not.
constexpr size_t kProcessIdsRead = 1025;

// When a process started, as the system counts it, and its id, which tells two that started in the
// same tick apart. Ordered by start, then by id.
struct ProcessStart {
  uint64_t time = 0;
  DWORD id = 0;
  bool operator<(const ProcessStart& other) const {
    return time != other.time ? time < other.time : id < other.id;
  }
};

// A process whose start cannot be asked counts as started first: of two copies, rather none runs
// than two.
ProcessStart StartOf(DWORD id) {
  ProcessStart start{0, id};
  const ProcessHolder process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  FILETIME created{}, exited{}, kernel{}, user{};
  if (process.valid() && GetProcessTimes(process.get(), &created, &exited, &kernel, &user))
    start.time = (uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
  return start;
}

}  // namespace

bool InstanceGuardRefuses() {
  std::vector<DWORD> ids(kProcessIdsRead);
  DWORD bytes = 0;
  if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) bytes = 0;
  // Copies count only when they started before this one (the running process itself counts, by
  // its name, as before): two copies started together each see the other, and counting both made
  // both refuse. Now the later steps aside and the earlier runs, so exactly one goes on.
  const DWORD self = GetCurrentProcessId();
  const ProcessStart ownStart = StartOf(self);
  int32_t copies = 0;
  for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
    if (ProcessExeName(ids[i]).find(kOwnProgramFileName) == std::string::npos) continue;
    if (ids[i] != self && ownStart < StartOf(ids[i])) continue;
    if (++copies > 1) {
      BeepsFalling();
      return true;
    }
  }
  return false;
}
