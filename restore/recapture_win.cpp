#include "restore/recapture_win.h"

#include <windows.h>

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

}  // namespace

std::string EntryForItem(const std::string& label, uintptr_t item) {
  const HWND window = WindowOf(item);
  Geometry geometry;
  if (!HandleStillNames(window, label) || !CaptureGeometry(window, &geometry)) return std::string();
  return ComposeEntry(label, geometry);
}

std::string RecaptureEntry(const std::string& entry, uintptr_t window) {
  Geometry geometry;
  if (window == 0 || !CaptureGeometry(WindowOf(window), &geometry)) return std::string();
  return ComposeEntry(EntryLabelPart(entry), geometry);
}
