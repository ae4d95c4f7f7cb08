#include "restore/inventory_win.h"

#include <psapi.h>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "restore/entry.h"
#include "restore/inventory.h"
#include "text/strings.h"
#include "win32/holders_win.h"

namespace {

// The file name of the process's image path: one question to the system, where the module base
// name reads the process's loader data piece by piece (under Wine several times slower, and a
// desktop has many processes). It also answers for a process of the other bitness.
std::string ImageFileName(HANDLE process) {
  char path[MAX_PATH * 2] = {};
  DWORD size = sizeof(path);
  if (!QueryFullProcessImageNameA(process, 0, path, &size)) return std::string();
  const std::string_view full(path, size);
  return std::string(full.substr(FileNameStart(full)));
}

std::string ProgramNameOf(DWORD processId) {
  std::string name = ProcessExeName(processId);
  if (!name.empty()) CharLowerBuffA(&name[0], static_cast<DWORD>(name.size()));
  return name;
}

// Titles are read in the system's ANSI code page, which may be a double-byte one.
bool IsSystemLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

struct KnownProcess {
  DWORD id = 0;
  std::string name;     // lower-cased
  bool listed = false;  // a program whose windows the inventory lists
};

struct Walk {
  Inventory windows;
  // Only these programs' windows are asked for their titles; all programs when absent.
  const std::vector<std::string>* programTags = nullptr;
  // By process id: most windows share their process with others, and opening a process costs
  // more than everything else done for a window.
  std::vector<KnownProcess> processes;
};

const KnownProcess& ProcessOf(Walk* inventory, DWORD processId) {
  for (const KnownProcess& known : inventory->processes)
    if (known.id == processId) return known;
  KnownProcess process{processId, ProgramNameOf(processId)};
  process.listed = IsProgramName(process.name) &&
                   (inventory->programTags == nullptr ||
                    ProgramWanted(ProgramTag(process.name), *inventory->programTags));
  inventory->processes.push_back(std::move(process));
  return inventory->processes.back();
}

void AddWindow(HWND window, Walk* inventory) {
  if (!IsWindowVisible(window)) return;
  if (GetParent(window)) return;
  if (!IsWindowEnabled(window)) return;

  // The program is known before the title is asked for: a window that is left out anyway, or of
  // a program the caller does not look for, costs no message to a thread that may not answer.
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const KnownProcess& process = ProcessOf(inventory, processId);
  if (!process.listed) return;

  // A hung window's thread cannot answer: give it a short time, then leave the window out.
  char title[kTitleBufferChars];
  memset(title, ' ', sizeof(title));
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title),
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kOtherProgramWaitMs, &copied))
    return;
  if (copied == 0) return;

  // An owned window or a tool window is a palette or side window of its program, not the window
  // the program is known by.
  const bool secondary =
      GetWindow(window, GW_OWNER) != nullptr || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  inventory->windows.push_back(ListedWindow{WindowId(window), process.name,
                                            CleanTitle(std::string_view(title, sizeof(title)), IsSystemLeadByte),
                                            !secondary});
}

BOOL CALLBACK InventoryWindow(HWND window, LPARAM param) {
  AddWindow(window, reinterpret_cast<Walk*>(param));
  return TRUE;
}

}  // namespace

uintptr_t WindowId(HWND window) { return reinterpret_cast<uintptr_t>(window); }

HWND WindowOf(uintptr_t id) { return reinterpret_cast<HWND>(id); }

std::string ProcessExeName(DWORD processId) {
  // The same rights as reading the module name takes: exactly the processes that allow that one
  // are named, whichever way the name is read.
  ProcessHolder process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process.valid()) return std::string();
  std::string found = ImageFileName(process.get());
  if (found.empty()) {
    char name[MAX_PATH] = {};
    if (GetModuleBaseNameA(process.get(), nullptr, name, sizeof(name))) found = name;
  }
  return std::string(TrimBlanks(found));
}


std::string ProgramNameOfWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return ProgramNameOf(processId);
}

Inventory BuildInventory() {
  Walk walk;
  EnumWindows(InventoryWindow, reinterpret_cast<LPARAM>(&walk));
  return std::move(walk.windows);
}

Inventory BuildInventoryOf(const std::vector<std::string>& programTags) {
  Walk walk;
  walk.programTags = &programTags;
  EnumWindows(InventoryWindow, reinterpret_cast<LPARAM>(&walk));
  return std::move(walk.windows);
}
