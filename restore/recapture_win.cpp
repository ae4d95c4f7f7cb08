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

std::string EntryForItem(const std::string& label, uint32_t handle) {
  const HWND window = HandleFromNumber(handle);
  Geometry geometry;
  if (!HandleStillNames(window, label) || !CaptureGeometry(window, &geometry)) return std::string();
  return ComposeEntry(label, geometry);
}

Recaptured RecaptureEntry(const std::string& entry, uint32_t itemHandle, const std::string& inventory) {
  const std::string label = EntryLabelPart(entry);
  HWND window = HandleFromNumber(itemHandle);
  // A stale handle is looked up again by the entry's label, like an entry loaded from the file.
  if (!HandleStillNames(window, label)) {
    window = HandleFromNumber(MatchEntry(ParseEntry(entry).label, inventory));
  }
  Geometry geometry;
  if (!window || !CaptureGeometry(window, &geometry)) return Recaptured();
  return Recaptured{ComposeEntry(label, geometry), HandleNumber(window)};
}
