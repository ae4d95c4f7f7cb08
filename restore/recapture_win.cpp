#include "restore/recapture_win.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "restore/capture_win.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"

namespace {

// An item handle may name a window closed since it was taken, or by now another program's
// window: it only counts while the window still belongs to the labelled program.
bool HandleStillNames(HWND window, std::string_view label) {
  if (!window || !IsWindow(window)) return false;
  const std::string name = ProgramNameOfWindow(window);
  if (name.empty()) return false;
  const std::string program = ProgramTag(name);
  return label.substr(0, program.size()) == program;
}

// Each label composed with the rectangle read from its window; empty where none could be read.
std::vector<std::string> Compose(const std::vector<std::string>& labels, const std::vector<HWND>& windows) {
  const std::vector<std::optional<Geometry>> read = CaptureGeometries(windows);
  std::vector<std::string> entries(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    if (read[i]) entries[i] = ComposeEntry(labels[i], *read[i]);
  }
  return entries;
}

}  // namespace

std::vector<std::string> EntriesForItems(const std::vector<std::pair<std::string, uintptr_t>>& items) {
  std::vector<std::string> labels;
  std::vector<HWND> windows;
  for (const auto& item : items) {
    const HWND window = WindowOf(item.second);
    labels.push_back(item.first);
    windows.push_back(HandleStillNames(window, item.first) ? window : nullptr);
  }
  return Compose(labels, windows);
}

std::vector<std::string> RecaptureEntries(const std::vector<std::pair<std::string, uintptr_t>>& entries) {
  std::vector<std::string> labels;
  std::vector<HWND> windows;
  for (const auto& entry : entries) {
    labels.push_back(ParseEntry(entry.first).label);
    windows.push_back(WindowOf(entry.second));
  }
  return Compose(labels, windows);
}
