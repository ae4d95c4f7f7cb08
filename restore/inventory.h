#pragma once
// Inventory lines: "handle,[exe]  title" + TAB, one per qualifying top-level window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/strings.h"

constexpr int kTitleBufferChars = 255;  // WM_GETTEXT buffer, pre-filled with blanks
constexpr size_t kTitleCut = 40;        // longer cleaned titles keep at most 40 bytes + "..."

// Cleans a raw title buffer (the whole 255-character buffer, filler and NULs included):
// control characters become blanks (a TAB or line break would split the line or the saved file),
// blanks and NULs go from both ends, the text is cut before its first "-", then shortened to 40
// bytes + "..." when longer. In a double-byte code page (isLeadByte given) the shortening stops
// one byte earlier rather than keep a lead byte without its trail byte: the list box would read
// that byte and the first dot as another character, and the label would no longer find its window.
std::string CleanTitle(std::string_view rawBuffer, LeadByteTest isLeadByte = nullptr);

// The program's own file name: its windows are never offered for the restore list, and a process
// of that name is a running copy.
constexpr char kProgramFileName[] = "zembrit.exe";

// True when a lower-cased executable name names a program (".exe" anywhere in it).
bool IsProgramName(std::string_view lowerExeName);

// "[" + name + "]" as lines and labels write it: a comma or control character becomes "_" so that
// the program label is never cut inside the name.
std::string ProgramTag(std::string_view lowerExeName);

// The full line including its TAB. A comma or control character in the executable name is
// written as "_" so that the program label is never cut inside the name.
std::string InventoryLine(uint32_t handle, std::string_view lowerExeName, std::string_view cleanedTitle);

// Label of one line (without its TAB): text after the first comma up to the next comma or the end,
// leading blanks skipped, trailing blanks removed.
std::string ProgramLabel(std::string_view line);
// The same, as a part of the line.
std::string_view ProgramLabelIn(std::string_view line);

// The number before the line's first comma, as an unsigned 32-bit value (0 when there is none).
uint32_t LineHandle(std::string_view line);

// A full-list item: the label of an inventory line and the window it names.
struct OfferedWindow {
  std::string label;
  uint32_t handle = 0;
};

// What Scan offers: every inventory line in order, but those of the program itself.
std::vector<OfferedWindow> OfferedWindows(std::string_view inventory);
