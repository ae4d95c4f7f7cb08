#include "restore/inventory_win.h"

#include <psapi.h>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "restore/inventory.h"
#include "text/strings.h"
#include "ui/layer/holders_win.h"

namespace {

// GetModuleBaseNameA cannot read the modules of a process of the other bitness (a 32-bit caller
// and a 64-bit target); the image path still names the executable.
std::string ImageFileName(HANDLE process) {
  char path[MAX_PATH * 2] = {};
  DWORD size = sizeof(path);
  if (!QueryFullProcessImageNameA(process, 0, path, &size)) return std::string();
  std::string_view full(path, size);
  size_t slash = full.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? full : full.substr(slash + 1));
}

std::string ProgramNameOf(DWORD processId) {
  std::string name = ProcessExeName(processId);
  if (!name.empty()) CharLowerBuffA(&name[0], static_cast<DWORD>(name.size()));
  return name;
}

struct Inventory {
  std::string text;
  // Lower-cased executable name by process id: most windows share their process with others,
  // and opening a process costs more than everything else done for a window.
  std::vector<std::pair<DWORD, std::string>> names;
};

const std::string& LowerExeName(Inventory* inventory, DWORD processId) {
  for (const auto& known : inventory->names)
    if (known.first == processId) return known.second;
  inventory->names.emplace_back(processId, ProgramNameOf(processId));
  return inventory->names.back().second;
}

void AddWindow(HWND window, Inventory* inventory) {
  if (!IsWindowVisible(window)) return;
  if (GetParent(window)) return;
  if (!IsWindowEnabled(window)) return;

  // A hung window's thread cannot answer: give it a short time, then leave the window out.
  char title[kTitleBufferChars];
  memset(title, ' ', sizeof(title));
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title),
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kTitleTimeoutMs, &copied))
    return;
  if (copied == 0) return;

  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const std::string& exeName = LowerExeName(inventory, processId);
  if (!IsProgramName(exeName)) return;

  inventory->text += InventoryLine(HandleNumber(window), exeName,
                                   CleanTitle(std::string_view(title, sizeof(title))));
}

BOOL CALLBACK InventoryWindow(HWND window, LPARAM param) {
  AddWindow(window, reinterpret_cast<Inventory*>(param));
  return TRUE;
}

}  // namespace

uint32_t HandleNumber(HWND window) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
}

// User handles hold 32 significant bits; a 64-bit process sees them sign-extended.
HWND HandleFromNumber(uint32_t number) {
  return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(number)));
}

std::string ProcessExeName(DWORD processId) {
  ProcessHolder process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process.get()) return std::string();
  char name[MAX_PATH] = {};
  std::string found;
  if (GetModuleBaseNameA(process.get(), nullptr, name, sizeof(name)))
    found = name;
  else
    found = ImageFileName(process.get());
  return std::string(TrimBlanks(found));
}


std::string ProgramNameOfWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return ProgramNameOf(processId);
}

std::string BuildInventory() {
  Inventory inventory;
  EnumWindows(InventoryWindow, reinterpret_cast<LPARAM>(&inventory));
  return std::move(inventory.text);
}
