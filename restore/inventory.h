#pragma once
// The window inventory: the windows that stand for programs, and the lines the entry rules search.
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

// This program's own file name (IsProgramName below answers for any program): its windows are
// never offered for the restore list, and a process of that name is a running copy.
constexpr char kOwnProgramFileName[] = "zembrit.exe";

// True when a lower-cased executable name names a program (".exe" anywhere in it).
bool IsProgramName(std::string_view lowerExeName);

// "[" + name + "]" as lines and labels write it: a comma or control character becomes "_" so that
// the program label is never cut inside the name.
std::string ProgramTag(std::string_view lowerExeName);

// One window of an inventory: a visible, enabled top-level window with a title, of a program.
struct ListedWindow {
  uintptr_t window = 0;  // the system's handle, whole
  std::string program;   // the executable name, lower-cased
  std::string title;     // cleaned
  bool main = true;      // false for an owned window or a tool window: a palette or side window
};

// The windows in EnumWindows order, the top one first: that order decides between windows an entry
// could take.
using Inventory = std::vector<ListedWindow>;

// The window as the entry rules search it: the handle's low 32 bits in decimal, ",", the program's
// tag, two blanks, the title (a control character written as a blank), and a TAB that ends it.
std::string InventoryLine(const ListedWindow& window);
// The same, added to the end of a text.
void AppendInventoryLine(std::string& text, const ListedWindow& window);

// What names the window in the full list and heads its entries: the text of its line after the
// first comma up to the next comma or the end, leading blanks skipped and trailing blanks removed;
// "[program]  title" without trailing blanks when the title holds no comma.
std::string ProgramLabel(const ListedWindow& window);

// The label part of an inventory line without its TAB, by the same rule.
std::string_view ProgramLabelIn(std::string_view line);

// A full-list item: the label of a window and the window.
struct OfferedWindow {
  std::string label;
  uintptr_t window = 0;
};

// What Scan offers: every window in order, but those of the program itself.
std::vector<OfferedWindow> OfferedWindows(const Inventory& inventory);
