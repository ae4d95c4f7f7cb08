// Random desktops, every click checked. From a seed: programs (copies of the fixture under program
// names) with windows a user could have, then what a user does with them through the real
// zembrit.exe: Scan, Add, Remove, Save, the hand-over to the agent, moves, renames, closes, state
// changes and hangs, clicks on the icon, Configuration again and Update. After every step the
// windows and lists are compared, one by one, with what the rules (desktops/rules.h) say.
//   desktops.exe --seed N --count K [--unmanaged 1] [--replay-dir FOLDER [--replay-cjk 1] [--replay-desktop NAME]]
// --unmanaged 1 leaves the programs' windows unmanaged, as the test display has them.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktops/rules.h"
#include "e2e/zembrit_driver.h"
#include "fixture_support.h"
#include "ui/configurator/ids.h"

namespace {

using rules::Random;
using rules::Rect;
using zdriver::Zembrit;

// The test display (scripts/with-wine): windows are placed across all of it, a little off its left
// edge too, so left positions go negative.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
constexpr int kOffLeft = 60;

// Where the runner places windows. icewm keeps every program's window inside its work area (the left
// edge at -4 or more, the bottom above its taskbar), on a move and again when the user restores a
// minimised or maximised window, with or without zembrit: under icewm the runner keeps its windows inside the
// work area, where icewm leaves them, so that the rules' record of a window is what the user sees.
struct Area {
  int left, top, right, bottom;
};
const Area& PlacesForWindows() {
  static const Area area = [] {
    RECT work{0, 0, kScreenWidth, kScreenHeight};
    if (fixture::DesktopName() != "icewm" || !SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
      return Area{-kOffLeft, 0, kScreenWidth, kScreenHeight};
    return Area{work.left, work.top, work.right, work.bottom};
  }();
  return area;
}
// Where the fixture shows an owned window: this far right of and below its owner's corner, this size.
// A window manager can show it lower by up to its title bar (icewm: 39 px below the owner's top).
constexpr int kOwnedOffset = 20;
constexpr int kTitleBarAllowance = 24;
constexpr int kOwnedWidth = 200;
constexpr int kOwnedHeight = 120;
// A hung program stays hung until every title request of the click has given up on it: the
// program waits a quarter second for each of its windows in turn, so the hang grows with them.
constexpr DWORD kHangBaseMs = 800;
constexpr DWORD kHangPerWindowMs = 400;
// How long a window may take to carry out what the program asked of it.
constexpr DWORD kSettleTimeoutMs = 3000;
constexpr DWORD kBalloonTimeoutMs = 3000;

const std::vector<std::string> kPrograms = {"ed.exe", "calc.exe", "notes.exe", "Viewer.EXE", "mail.exe"};

// Titles of the cases that broke the program before: related titles, a hyphen or comma at either
// end, two blanks, brackets, "@" and "x" between digits, titles past the 40-byte cut (two that share
// their first 40 bytes), blanks alone, letter case alone, a TAB.
const std::vector<std::string> kSingleByteTitles = {
    "Report",
    "Report 2",
    "Report, week 3 - Editor",
    "report",
    "REPORT 2",
    "Untitled",
    "Untitled - Notes",
    "-Inbox",
    "Draft-",
    ",Leading comma",
    "Trailing comma,",
    "Two  blanks",
    "Two  blanks  800x600 @ 10,20",
    "[Brackets] here",
    "Build @ night",
    "1920x1080 @ 60",
    "3x4",
    "A title that is clearly longer than the forty byte cut",
    "A title that is clearly longer than the forty byte cut, too",
    "Exactly forty bytes of title, no more ok",
    "Forty-one?",
    "Forty one bytes of title without any cut!",
    "   ",
    "  Padded  ",
    "Tab\there",
    "x",
    "@",
};

// In a double-byte code page (scripts/desktops --cjk) also titles of double-byte characters: long
// ones whose 40-byte cut falls inside a character, one byte further on or not, and related ones.
const std::vector<std::wstring> kDoubleByteTitles = {
    L"a" + std::wstring(25, L'\x6587'),
    L"b" + std::wstring(25, L'\x6587'),
    std::wstring(25, L'\x6587'),
    L"\x5831\x544a",
    L"\x5831\x544a 2",
    L"\x5831\x544a, \x7b2c" L"3\x9031 - \x7de8\x96c6",
};

std::vector<std::string>& Titles() {
  static std::vector<std::string> titles = kSingleByteTitles;
  return titles;
}

// The titles and the lead bytes of the system code page, once at the start.
void TakeCodePage() {
  CPINFO info{};
  GetCPInfo(CP_ACP, &info);
  if (info.MaxCharSize < 2) return;
  std::vector<bool> lead(256, false);
  for (int b = 0; b < 256; ++b) lead[b] = IsDBCSLeadByte(static_cast<BYTE>(b)) != FALSE;
  rules::SetLeadBytes(lead);
  for (const std::wstring& title : kDoubleByteTitles) Titles().push_back(zdriver::NarrowAnsi(title));
  std::printf("code page %u: double-byte titles too\n", GetACP());
}

enum class State { Normal, Min, Max, MinFromMax };
const char* StateName(State s) {
  switch (s) {
    case State::Normal: return "normal";
    case State::Min: return "minimised";
    case State::Max: return "maximised";
    case State::MinFromMax: return "minimised from maximised";
  }
  return "?";
}

struct Program {
  std::string exe;
  std::unique_ptr<fixture::Process> process;
  bool hung = false;
};

// How a window stands beside its program's others.
enum class Kind { Main, Palette, Owned, OwnedPopup };
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Main: return "";
    case Kind::Palette: return " (tool window)";
    case Kind::Owned: return " (owned)";
    case Kind::OwnedPopup: return " (owned pop-up)";
  }
  return "";
}
// The fixture's states that make each kind; an owned window comes beside its main window.
const char* FixtureState(Kind k) {
  switch (k) {
    case Kind::Main: return "normal";
    case Kind::Palette: return "tool";
    case Kind::Owned: return "ownedwin";
    case Kind::OwnedPopup: return "owned";
  }
  return "normal";
}

struct Win {
  HWND handle = nullptr;
  size_t program = 0;
  Kind kind = Kind::Main;
  std::string title;
  State state = State::Normal;
  Rect normal;  // where the window shows when it is neither minimised nor maximised
};

Rect RectOf(HWND w) {
  const RECT r = fixture::WindowRect(w);
  return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string Hex(HWND w) {
  char text[24];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(w));
  return text;
}

// Printed with the blanks and TABs it holds made visible.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\t' ? std::string("\\t") : c == '\r' ? std::string("\\r") : std::string(1, c);
  return out + "\"";
}

// Titles are in the system code page; the report is read on a terminal that takes UTF-8.
std::string Utf8(const std::string& ansi) {
  const std::wstring wide = fixture::WidenAnsi(ansi);
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n, nullptr, nullptr);
  return out;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

State StateSeen(HWND w) {
  if (IsIconic(w)) return State::Min;  // from maximised or not: Wine does not tell another process
  return IsZoomed(w) ? State::Max : State::Normal;
}
bool Iconic(State s) { return s == State::Min || s == State::MinFromMax; }
// What another process can see of a state.
State Visible(State s) { return Iconic(s) ? State::Min : s; }

// On a user's desktop a window manager manages the programs' windows, and Wine's X11 driver then
// only asks it for a maximise; scripts/with-wine turns that off on its own display. The programs'
// names get it back while the run lasts, as the desktop they stand for has it.
class ManagedPrograms {
 public:
  ManagedPrograms() {
    for (const std::string& exe : kPrograms) programs_.emplace_back(fixture::WidenAnsi(exe));
  }

 private:
  std::list<fixture::ManagedByWindowManager> programs_;
};

// The run's code page and desktop, as scripts/desktops was asked for them: the replay asks for the same.
bool g_replayCjk = false;
std::string g_replayDesktop = "bare";

struct Counts {
  int desktops = 0;
  int clicks = 0;
  int steps = 0;
  int mismatches = 0;
  // How often the cases that broke the program before came up.
  int maximisedElsewhere = 0;  // a maximised window's entry gives another rectangle
  int paletteBeside = 0;       // the last round chose among a program's main and secondary windows
};

class Desktop {
 public:
  Desktop(uint32_t seed, Counts& counts, const std::wstring& replayDir)
      : seed_(seed), random_(seed), counts_(counts), replayDir_(replayDir) {}
  ~Desktop() {
    zembrit_.reset();
    for (Program& p : programs_)
      if (p.process) p.process->Kill();
  }

  bool Run();

 private:
  // ---- building the desktop
  Rect RandomRect() {
    const Area& area = PlacesForWindows();
    const int width = random_.Between(160, 620), height = random_.Between(110, 420);
    return Rect{random_.Between(area.left, area.right - width), random_.Between(area.top, area.bottom - height), width,
                height};
  }
  std::string FreshTitle(size_t program) {
    for (;;) {
      const std::string title = random_.Pick(Titles());
      bool used = false;
      // The fixture finds its windows by title: one program holds each title once.
      for (const Win& w : windows_)
        if (w.handle && w.program == program && w.title == title) used = true;
      if (!used) return title;
    }
  }
  struct NewWindow {
    std::string title;
    Kind kind;
  };
  bool StartProgram(const std::string& exe, const std::vector<NewWindow>& windows);
  // A window closed takes its owned windows with it.
  void ForgetClosed() {
    for (Win& w : windows_)
      if (w.handle && !IsWindow(w.handle)) w.handle = nullptr;
  }
  bool SetState(Win& w, State to);

  // ---- acting through the program
  bool ConfiguratorSteps(bool first);
  bool ConfigurationAgain();
  bool UpdateSome(const std::vector<std::string>& shown);
  bool ScanAndAdd(bool first);
  bool OfOurPrograms(const std::string& item) const;
  bool AddSome(const std::vector<std::string>& items, bool first);
  bool RemoveOne();
  bool SaveList();
  bool HandOverToTheAgent();
  bool ChangeDesktop(bool forUpdate);
  bool Click();

  // Add and Update name the windows they could not read in a message, which the runner answers as a
  // user does; every window of the desktop answers while the configurator is used, so Add names
  // none, and Update only the entries that get no window.
  std::wstring ReadingCommand(int command, const std::vector<std::string>& unread) {
    std::wstring expected;
    if (!unread.empty()) {
      expected = L"These windows did not answer or have closed; their entries were not changed:";
      for (const std::string& label : unread) expected += L"\r\n" + fixture::WidenAnsi(label);
    }
    const std::wstring named = zembrit_->CommandAnsweringBox(command, "zembrit: windows not read");
    Expect(named == expected, "the message of the windows not read: expected " +
                                  Quoted(zdriver::NarrowAnsi(expected)) + ", found " +
                                  Quoted(zdriver::NarrowAnsi(named)));
    return named;
  }

  // ---- the oracle's view and reports
  std::vector<rules::SeenWindow> Seen(std::vector<Win*>* whose);
  bool Expect(bool ok, const std::string& what) {
    if (ok) return true;
    differences_ += "    " + what + "\n";
    return false;
  }
  bool EndStep(const std::string& step);
  // The texts only one of two sorted lists holds.
  void ListDifference(const std::vector<std::string>& expected, const std::vector<std::string>& found) {
    size_t e = 0, f = 0;
    while (e < expected.size() || f < found.size()) {
      if (f == found.size() || (e < expected.size() && expected[e] < found[f])) {
        differences_ += "      expected " + Quoted(expected[e++]) + "\n";
      } else if (e == expected.size() || found[f] < expected[e]) {
        differences_ += "      found    " + Quoted(found[f++]) + "\n";
      } else {
        ++e, ++f;
      }
    }
  }
  std::string DesktopText(bool withList = true);
  Win* WinOf(HWND h) {
    for (Win& w : windows_)
      if (w.handle == h) return &w;
    return nullptr;
  }
  std::string Describe(const Win& w) {
    return Hex(w.handle) + " [" + programs_[w.program].exe + "] " + Quoted(w.title) + KindName(w.kind);
  }

  uint32_t seed_;
  Random random_;
  Counts& counts_;
  std::wstring replayDir_;
  std::vector<Program> programs_;
  std::vector<Win> windows_;  // closed ones keep a null handle
  std::unique_ptr<Zembrit> zembrit_;
  std::vector<std::string> list_;  // the restore list as the rules have it (dialog's order aside)
  std::vector<std::string> saved_;
  std::string differences_;
  std::string log_;  // the steps so far, printed with a mismatch
  int step_ = 0;
};

bool Desktop::StartProgram(const std::string& exe, const std::vector<NewWindow>& windows) {
  Program program;
  program.exe = exe;
  program.process = std::make_unique<fixture::Process>();
  std::vector<fixture::WindowPlan> specs;
  for (const NewWindow& n : windows) {
    Rect r = RandomRect();
    if (n.kind == Kind::Owned || n.kind == Kind::OwnedPopup) {
      // The fixture puts an owned window below and right of its owner's corner: inside the area too.
      const Area& area = PlacesForWindows();
      r.left = std::min(r.left, area.right - kOwnedOffset - kOwnedWidth);
      r.top = std::min(r.top, area.bottom - kOwnedOffset - kTitleBarAllowance - kOwnedHeight);
    }
    specs.push_back({FixtureState(n.kind), fixture::Rect(r.left, r.top, r.width, r.height), n.title});
  }
  if (!program.process->Start(fixture::WidenAnsi(exe), specs)) return false;
  programs_.push_back(std::move(program));
  const fixture::Process& process = *programs_.back().process;
  auto add = [&](HWND h, Kind kind, const std::string& title) {
    Win w;
    w.handle = h;
    w.program = programs_.size() - 1;
    w.kind = kind;
    w.title = title;
    w.normal = RectOf(h);
    windows_.push_back(w);
  };
  for (const NewWindow& n : windows) {
    add(process.Window(n.title), n.kind == Kind::Palette ? Kind::Palette : Kind::Main, n.title);
    if (n.kind == Kind::Owned) add(process.Window("Owned of " + n.title), Kind::Owned, "Owned of " + n.title);
    if (n.kind == Kind::OwnedPopup) add(process.Window("Popup of " + n.title), Kind::OwnedPopup, "Popup of " + n.title);
  }
  return true;
}

// A user's next step comes long after a window manager has answered the last one, and a request
// made between two of its answers leaves Wine a wrong normal rectangle: under one, the runner waits
// for them as a user does. The bare desktop answers at once.
void AfterTheUsersStep(HWND window) {
  if (fixture::WindowManagerRuns()) fixture::AfterTheServersAnswers(window);
}

// As the user does it: the caption buttons, one after the other.
bool Desktop::SetState(Win& w, State to) {
  auto command = [&](WPARAM sc, State until) {
    PostMessageW(w.handle, WM_SYSCOMMAND, sc, 0);
    const bool seen = fixture::WaitUntil([&] { return StateSeen(w.handle) == until; }, kSettleTimeoutMs) &&
                      fixture::Synchronise(w.handle);
    AfterTheUsersStep(w.handle);
    return seen;
  };
  bool ok = true;
  // Back to normal first: from there every state is one or two clicks away.
  if (w.state == State::MinFromMax) ok = command(SC_RESTORE, State::Max) && ok;
  if (w.state != State::Normal) ok = command(SC_RESTORE, State::Normal) && ok;
  if (!ok) return false;
  w.state = State::Normal;
  w.normal = RectOf(w.handle);
  if (to == State::Max || to == State::MinFromMax) ok = command(SC_MAXIMIZE, State::Max);
  if (ok && (to == State::Min || to == State::MinFromMax)) ok = command(SC_MINIMIZE, State::Min);
  if (ok) w.state = to;
  return ok;
}

std::vector<rules::SeenWindow> Desktop::Seen(std::vector<Win*>* whose) {
  std::vector<rules::SeenWindow> seen;
  std::map<DWORD, size_t> programOf;
  for (size_t p = 0; p < programs_.size(); ++p)
    if (programs_[p].process) programOf[programs_[p].process->Id()] = p;
  // Every top-level window in EnumWindows order: the order the rounds go through.
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  for (HWND h : all) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    const auto program = programOf.find(pid);
    if (program == programOf.end()) continue;
    if (!IsWindowVisible(h) || GetParent(h) || !IsWindowEnabled(h)) continue;
    // A hung program's windows do not answer the title request in time.
    if (programs_[program->second].hung) continue;
    const std::string title = fixture::WindowTitle(h);
    if (title.empty()) continue;
    const bool secondary =
        GetWindow(h, GW_OWNER) != nullptr || (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    seen.push_back(rules::SeenWindow{reinterpret_cast<uintptr_t>(h), programs_[program->second].exe, title, secondary});
    if (whose) whose->push_back(WinOf(h));
  }
  return seen;
}

std::string Desktop::DesktopText(bool withList) {
  std::string text;
  for (const Win& w : windows_) {
    if (!w.handle) continue;
    text += "    " + Describe(w) + " " + StateName(w.state) + ", normal " + rules::RectText(w.normal) +
            (programs_[w.program].hung ? ", hung" : "") + "\n";
  }
  if (!withList) return text;
  text += "  saved list:\n";
  for (const std::string& e : saved_) text += "    " + Quoted(e) + "\n";
  return text;
}

bool Desktop::EndStep(const std::string& step) {
  ++counts_.steps;
  log_ += "  " + std::to_string(++step_) + ". " + step + "\n";
  if (differences_.empty()) return true;
  ++counts_.mismatches;
  const std::string report = "MISMATCH seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " (" +
                             step + ")\n  steps:\n" + log_ + "  desktop:\n" + DesktopText() + "  differences:\n" +
                             differences_;
  std::fputs(Utf8(report).c_str(), stdout);
  if (!replayDir_.empty()) {
    CreateDirectoryW(replayDir_.c_str(), nullptr);
    const std::string name = std::string(g_replayCjk ? "replay-cjk-" : "replay-") +
                             (g_replayDesktop == "bare" ? "" : g_replayDesktop + "-") + std::to_string(seed_) + ".sh";
    const std::string script = "#!/usr/bin/env bash\n# A mismatch the random desktops found: this seed alone.\n"
                               "cd \"$(dirname \"$0\")/../..\" && exec scripts/desktops --desktop " +
                               g_replayDesktop + " " + std::string(g_replayCjk ? "--cjk " : "") + "--seed " +
                               std::to_string(seed_) +
                               " --count 1\n";
    testfiles::WriteBytes(replayDir_ + L"\\" + fixture::WidenAnsi(name), script);
    std::printf("  replay: build/desktops/%s\n", name.c_str());
  }
  std::fflush(stdout);
  differences_.clear();
  return false;
}

// ---------------------------------------------------------------------------------------------
// The configurator

// A use of the configurator, as a user goes through it: the first right after the start, the
// others from the icon's menu. False once the run stops.
bool Desktop::ConfiguratorSteps(bool first) {
  if (!first && !ConfigurationAgain()) return false;
  if ((first || random_.Chance(40)) && !ScanAndAdd(first)) return false;
  if (!RemoveOne()) return false;
  if (!SaveList()) return false;
  // Nothing saved yet: the configurator would close the program, not hand over.
  if (!testfiles::Exists(zdriver::RestoreListPath())) return false;
  return HandOverToTheAgent();
}

// Configuration again, from the icon's menu. The list was loaded from the file: no entry knows its
// window, so Update goes by the rules of a click. Windows move and change names first.
bool Desktop::ConfigurationAgain() {
  Zembrit& z = *zembrit_;
  if (!ChangeDesktop(true)) return false;
  z.Command(CMD_CONFIG);
  Expect(fixture::WaitUntil([&] { return z.DialogVisible(); }, kSettleTimeoutMs), "the configurator shows");
  const std::vector<std::string> shown = z.ListTexts(IDC_RESTORE_LIST);
  Expect(rules::Sorted(shown) == rules::Sorted(saved_), "the restore list shows the saved list");
  if (!EndStep("Configuration")) return false;
  if (!shown.empty() && random_.Chance(70)) return UpdateSome(shown);
  return true;
}

// Update of some of the entries shown, each read from the window a click would give it.
bool Desktop::UpdateSome(const std::vector<std::string>& shown) {
  Zembrit& z = *zembrit_;
  std::vector<int> chosen;
  for (size_t i = 0; i < shown.size(); ++i)
    if (random_.Chance(60)) chosen.push_back(static_cast<int>(i));
  if (chosen.empty()) chosen.push_back(random_.Between(0, static_cast<int>(shown.size()) - 1));
  z.Select(IDC_RESTORE_LIST, 0, false);
  for (int i : chosen) z.Select(IDC_RESTORE_LIST, i + 1);
  std::vector<Win*> whose;
  const std::vector<rules::SeenWindow> seen = Seen(&whose);
  const std::vector<int> taken = rules::WindowsTaken(shown, seen);
  std::vector<std::string> expected = shown;
  std::string what = "Update of";
  std::vector<std::string> unread;
  for (int i : chosen) {
    what += " " + Quoted(shown[i]);
    if (taken[i] == rules::kNone) {
      unread.push_back(rules::ParseEntryText(shown[i]).label);
      continue;
    }
    expected[i] = rules::EntryText(rules::ParseEntryText(shown[i]).label, whose[taken[i]]->normal);
  }
  if (Expect(z.Enabled(IDC_UPDATE), "Update is enabled with entries selected")) {
    ReadingCommand(IDC_UPDATE, unread);
    const std::vector<std::string> now = z.ListTexts(IDC_RESTORE_LIST);
    for (size_t i = 0; i < expected.size() && i < now.size(); ++i)
      Expect(now[i] == expected[i], "entry " + std::to_string(i + 1) + ": expected " + Quoted(expected[i]) +
                                        ", found " + Quoted(now[i]));
    Expect(now.size() == expected.size(), "Update keeps the number of entries");
    list_ = now;
    for (int i : chosen)
      Expect(z.Selected(IDC_RESTORE_LIST, i + 1), "entry " + std::to_string(i + 1) + " stays selected");
  }
  return EndStep(what);
}

// Whether a full-list item names a window of the desktop's own programs (not, say, Wine's).
bool Desktop::OfOurPrograms(const std::string& item) const {
  const std::string tag = item.substr(0, item.find(']') + 1);
  for (const Program& p : programs_) {
    std::string lower = p.exe;
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (tag == "[" + lower + "]") return true;
  }
  return false;
}

// Scan, then Add of some of the desktop's windows.
bool Desktop::ScanAndAdd(bool first) {
  Zembrit& z = *zembrit_;
  z.Command(IDC_SCAN);
  const std::vector<std::string> items = z.ListTexts(IDC_FULL_LIST);
  std::vector<std::string> ours, expected;
  for (const std::string& item : items)
    if (OfOurPrograms(item)) ours.push_back(item);
  for (const rules::SeenWindow& w : Seen(nullptr)) expected.push_back(rules::LabelOf(w.exe, w.title));
  if (!Expect(rules::Sorted(ours) == rules::Sorted(expected), "the full list holds one label per window"))
    ListDifference(rules::Sorted(expected), rules::Sorted(ours));
  if (!EndStep("Scan")) return false;
  return AddSome(items, first);
}

// Add of some of the items Scan listed: the main windows more often than palettes; on the first use
// at least one, or there would be no list to save and no agent to click.
bool Desktop::AddSome(const std::vector<std::string>& items, bool first) {
  Zembrit& z = *zembrit_;
  std::vector<int> chosen;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!OfOurPrograms(items[i])) continue;
    // A user keeps the main windows' places, seldom a palette's: one left without an entry is
    // what the last matching round must pass over.
    const Win* w = WinOf(reinterpret_cast<HWND>(
        static_cast<uintptr_t>(SendMessageW(z.Control(IDC_FULL_LIST), LB_GETITEMDATA, i, 0))));
    const bool secondary = w && w->kind != Kind::Main;
    if (random_.Chance(secondary ? 15 : first ? 75 : 30)) chosen.push_back(static_cast<int>(i));
  }
  if (first && chosen.empty()) {
    for (size_t i = 0; i < items.size() && chosen.empty(); ++i)
      if (OfOurPrograms(items[i])) chosen.push_back(static_cast<int>(i));
  }
  if (chosen.empty()) return true;
  for (int i : chosen) z.Select(IDC_FULL_LIST, i + 1);
  std::vector<std::string> after = z.ListTexts(IDC_RESTORE_LIST);
  std::vector<HWND> added;
  std::string what = "Add of";
  for (int i : chosen) what += " " + Quoted(items[i]);
  if (Expect(z.Enabled(IDC_ADD), "Add is enabled with items selected")) {
    ReadingCommand(IDC_ADD, {});
    const std::vector<std::string> now = z.ListTexts(IDC_RESTORE_LIST);
    for (int i : chosen) {
      const HWND h = reinterpret_cast<HWND>(
          static_cast<uintptr_t>(SendMessageW(z.Control(IDC_FULL_LIST), LB_GETITEMDATA, i, 0)));
      Win* w = WinOf(h);
      if (!Expect(w != nullptr, "item " + Quoted(items[i]) + " names a window of the desktop")) continue;
      rules::AddTo(after, items[i], w->normal);
      added.push_back(h);
    }
    if (!Expect(rules::Sorted(now) == rules::Sorted(after), "the restore list after Add"))
      ListDifference(rules::Sorted(after), rules::Sorted(now));
    list_ = now;
    // The capture shows a window normal for a moment: it must come back as the user left it.
    for (HWND h : added) {
      Win* w = WinOf(h);
      Expect(fixture::WaitUntil([&] { return StateSeen(h) == Visible(w->state); }, kSettleTimeoutMs),
             Describe(*w) + " stays " + StateName(w->state) + " after Add, found " + StateName(StateSeen(h)));
    }
  }
  z.Select(IDC_FULL_LIST, 0, false);
  return EndStep(what);
}

// Now and then, Remove of one entry of a list of two or more.
bool Desktop::RemoveOne() {
  Zembrit& z = *zembrit_;
  list_ = z.ListTexts(IDC_RESTORE_LIST);
  if (list_.size() <= 1 || !random_.Chance(25)) return true;
  z.Select(IDC_RESTORE_LIST, 0, false);
  const int gone = random_.Between(0, static_cast<int>(list_.size()) - 1);
  z.Select(IDC_RESTORE_LIST, gone + 1);
  std::vector<std::string> expected = list_;
  expected.erase(expected.begin() + gone);
  const std::string what = "Remove of " + Quoted(list_[gone]);
  if (Expect(z.Enabled(IDC_REMOVE), "Remove is enabled with an entry selected")) {
    z.Command(IDC_REMOVE);
    list_ = z.ListTexts(IDC_RESTORE_LIST);
    Expect(list_ == expected, "the restore list after Remove");
  }
  return EndStep(what);
}

// Save, when there is something to save; the file must hold the list as the dialog shows it.
bool Desktop::SaveList() {
  Zembrit& z = *zembrit_;
  if (!z.Enabled(IDC_SAVE)) return true;
  z.Command(IDC_SAVE);
  const std::string bytes = testfiles::ReadBytes(zdriver::RestoreListPath());
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  const std::vector<std::string> fileEntries(lines.size() > 3 ? lines.begin() + 3 : lines.end(), lines.end());
  Expect(lines.size() >= 3 && std::atoi(lines[2].c_str()) == static_cast<int>(list_.size()), "the file counts the list's entries");
  Expect(fileEntries == list_, "the file holds the list's entries in the list's order");
  saved_ = list_;
  return EndStep("Save");
}

bool Desktop::HandOverToTheAgent() {
  Zembrit& z = *zembrit_;
  z.SysCommand(SC_MINIMIZE);
  Expect(fixture::WaitUntil([&] { return z.IconPresent() && !z.DialogVisible(); }, kSettleTimeoutMs),
         "minimised, the program becomes the agent");
  return EndStep("minimise to the agent");
}

// ---------------------------------------------------------------------------------------------
// What a user does with the windows between two uses of the program

bool Desktop::ChangeDesktop(bool forUpdate) {
  const int changes = random_.Between(forUpdate ? 0 : 1, 3);
  for (int c = 0; c < changes; ++c) {
    std::vector<size_t> live;
    for (size_t i = 0; i < windows_.size(); ++i)
      if (windows_[i].handle) live.push_back(i);
    if (live.empty()) break;
    const size_t index = random_.Pick(live);
    Win& w = windows_[index];
    // Moves and renames most, then states, then closes (not before an Update: its entries would
    // only lose their windows).
    const int draw = random_.Between(0, forUpdate ? 7 : 9);
    int kind = draw < 4 ? 0 : draw < 7 ? 1 : draw < 8 ? 3 : 4;
    // An owned window follows its owner's state; the user moves, renames or closes it.
    const bool owned = w.kind == Kind::Owned || w.kind == Kind::OwnedPopup;
    if (owned && kind == 3) kind = 0;
    std::string what;
    if (kind == 0) {  // move or resize, from its normal state
      if (!SetState(w, State::Normal)) return false;
      const Rect r = RandomRect();
      const bool move = random_.Chance(50);
      SetWindowPos(w.handle, nullptr, r.left, r.top, r.width, r.height,
                   SWP_NOZORDER | SWP_NOACTIVATE | (move ? SWP_NOSIZE : SWP_NOMOVE));
      fixture::Synchronise(w.handle);
      AfterTheUsersStep(w.handle);
      w.normal = RectOf(w.handle);
      what = (move ? "move " : "resize ") + Describe(w) + " to " + rules::RectText(w.normal);
      // Then often minimised or maximised again: the entry's rectangle now differs from the
      // window's, the case where a maximise can be undone by a late answer of the X server.
      if (!owned && random_.Chance(70)) {
        const int pick = random_.Between(0, 4);
        const State to = pick < 3 ? State::Max : pick < 4 ? State::Min : State::MinFromMax;
        if (!SetState(w, to)) return false;
        what += std::string(", then ") + StateName(to);
      }
    } else if (kind == 1) {  // rename
      const std::string title = FreshTitle(w.program);
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(w.handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fixture::WidenAnsi(title).c_str()),
                          SMTO_NORMAL, kSettleTimeoutMs, &ignored);
      what = "rename " + Describe(w) + " to " + Quoted(title);
      w.title = title;
    } else if (kind == 3) {  // another state
      const State to = static_cast<State>(random_.Between(0, 3));
      what = "make " + Describe(w) + " " + StateName(to);
      if (!SetState(w, to)) return false;
    } else if (kind == 4) {  // close, and perhaps open it again in a new copy of its program
      what = "close " + Describe(w);
      const HWND h = w.handle;
      PostMessageW(h, WM_CLOSE, 0, 0);
      if (!fixture::WaitUntil([&] { return !IsWindow(h); }, kSettleTimeoutMs)) return false;
      ForgetClosed();
      if (random_.Chance(50)) {
        const std::string exe = programs_[w.program].exe, title = w.title;
        if (!StartProgram(exe, {{title, w.kind == Kind::Palette ? Kind::Palette : Kind::Main}})) return false;
        what += ", reopen it as " + Describe(windows_.back());
      }
    }
    log_ += "     " + what + "\n";
  }
  // Last, so that nothing else waits for it: a program stops answering until after the click.
  // Its windows share one thread, so all of them hang.
  if (!forUpdate && random_.Chance(15)) {
    std::vector<size_t> live;
    for (size_t i = 0; i < windows_.size(); ++i)
      if (windows_[i].handle) live.push_back(i);
    if (live.empty()) return true;
    const Win& w = windows_[random_.Pick(live)];
    Program& p = programs_[w.program];
    DWORD hang = kHangBaseMs;
    for (const Win& other : windows_)
      if (other.handle && other.program == w.program) hang += kHangPerWindowMs;
    if (!p.process->HangAndWait(w.handle, hang)) return false;
    p.hung = true;
    log_ += "     hang [" + p.exe + "] of " + Describe(w) + "\n";
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The click

bool Desktop::Click() {
  Zembrit& z = *zembrit_;
  const std::vector<std::string> entries = z.ListTexts(IDC_RESTORE_LIST);
  Expect(rules::Sorted(entries) == rules::Sorted(saved_), "the agent holds the saved list");
  std::vector<Win*> whose;
  const std::vector<rules::SeenWindow> seen = Seen(&whose);
  const std::vector<int> taken = rules::WindowsTaken(entries, seen);
  std::map<HWND, rules::Entry> placed;
  for (size_t e = 0; e < entries.size(); ++e) {
    if (taken[e] == rules::kNone) continue;
    const Win& w = *whose[taken[e]];
    placed[w.handle] = rules::ParseEntryText(entries[e]);
    if (w.state == State::Max && !(placed[w.handle].rect == w.normal)) ++counts_.maximisedElsewhere;
    const std::string program = placed[w.handle].label.substr(0, placed[w.handle].label.find(']') + 1);
    if (rules::LabelOf(programs_[w.program].exe, w.title).find(placed[w.handle].label) == std::string::npos) {
      for (const rules::SeenWindow& other : seen)
        if (other.secondary && rules::LabelOf(other.exe, "").rfind(program, 0) == 0) {
          ++counts_.paletteBeside;
          break;
        }
    }
  }
  std::map<HWND, Rect> before;
  for (const Win& w : windows_)
    if (w.handle) before[w.handle] = RectOf(w.handle);

  z.Tray(WM_LBUTTONUP);
  ++counts_.clicks;

  // Hung programs wake up, and then have nothing to do: no window of theirs was taken.
  for (Program& p : programs_) {
    if (!p.hung) continue;
    for (const Win& w : windows_)
      if (w.handle && &programs_[w.program] == &p) fixture::Synchronise(w.handle, kSettleTimeoutMs * 2);
    p.hung = false;
  }
  auto check = [&](bool final) {
    bool all = true;
    for (Win& w : windows_) {
      if (!w.handle) continue;
      fixture::Synchronise(w.handle, kSettleTimeoutMs);
      const auto entry = placed.find(w.handle);
      const State want = Visible(w.state);
      auto holds = [&] {
        if (StateSeen(w.handle) != want) return false;
        if (entry == placed.end()) return RectOf(w.handle) == before[w.handle];
        return want != State::Normal || RectOf(w.handle) == entry->second.rect;
      };
      if (!final) {
        all = fixture::WaitUntil(holds, kSettleTimeoutMs) && all;
        continue;
      }
      if (holds()) continue;
      all = false;
      Expect(false, Describe(w) + (entry == placed.end() ? " (no entry's)" : " (entry " + Quoted(entry->second.label) + ")") +
                        ": expected " + StateName(want) + " " +
                        rules::RectText(entry == placed.end() || want != State::Normal ? before[w.handle]
                                                                                     : entry->second.rect) +
                        ", found " + StateName(StateSeen(w.handle)) + " " + rules::RectText(RectOf(w.handle)));
    }
    return all;
  };
  check(false);
  for (const auto& [handle, entry] : placed) {
    const Win* w = WinOf(handle);
    if (w && w->state == State::Max) {
      fixture::AfterTheServersAnswers(handle);
      break;
    }
  }
  check(true);

  const std::string balloon = rules::BalloonText(entries, taken);
  if (!balloon.empty())
    Expect(zdriver::WaitForBalloon(fixture::WidenAnsi(balloon), kBalloonTimeoutMs),
           "balloon " + Quoted(balloon) + ", shown " + zdriver::NarrowAnsi(zdriver::ShownTexts(true)));

  // A maximised window fills its monitor; restored as the user restores it, each placed window
  // shows the entry's rectangle.
  for (auto& [handle, entry] : placed) {
    Win* w = WinOf(handle);
    if (!w || w->state == State::Normal || StateSeen(handle) != Visible(w->state)) continue;
    if (w->state == State::Max)
      Expect(fixture::FillsItsMonitor(handle),
             Describe(*w) + " maximised fills its monitor, found " + rules::RectText(RectOf(handle)));
    PostMessageW(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (w->state == State::MinFromMax) {
      fixture::WaitUntil([&] { return !IsIconic(handle); }, kSettleTimeoutMs);
      fixture::Synchronise(handle);
      if (IsZoomed(handle)) {
        PostMessageW(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
      } else {
        Expect(rules::Limits().minimisedFromMaximisedComesBackNormal,
               Describe(*w) + " minimised from maximised, restored, comes back maximised");
      }
    }
    // A window manager answers the restore in steps (openbox moves the frame with the window still
    // maximised in size, then sizes it), so the user judges the window once it shows the entry's
    // rectangle, and again once the manager's last answer came.
    const bool normal = fixture::WaitUntil(
        [&] { return StateSeen(handle) == State::Normal && RectOf(handle) == entry.rect; }, kSettleTimeoutMs);
    fixture::Synchronise(handle);
    AfterTheUsersStep(handle);
    Expect(normal && StateSeen(handle) == State::Normal && RectOf(handle) == entry.rect, Describe(*w) + " " + StateName(w->state) +
                                                       ", restored: expected " + rules::RectText(entry.rect) +
                                                       ", found " + StateName(StateSeen(handle)) + " " +
                                                       rules::RectText(RectOf(handle)));
    w->state = StateSeen(handle);
  }
  for (Win& w : windows_) {
    if (!w.handle) continue;
    w.state = w.state == State::MinFromMax && StateSeen(w.handle) == State::Min ? State::MinFromMax
                                                                                  : StateSeen(w.handle);
    if (w.state == State::Normal) w.normal = RectOf(w.handle);
  }
  return EndStep("click");
}

bool Desktop::Run() {
  testfiles::RemoveTree(testfiles::StorageFolder());
  const int count = random_.Between(1, 8);
  for (int p = 0; p < count; ++p) {
    const std::string exe = random_.Pick(kPrograms);
    const int windows = random_.Between(1, 4);
    std::vector<NewWindow> titles;
    while (static_cast<int>(titles.size()) < windows) {
      const std::string t = random_.Pick(Titles());
      bool used = false;
      for (const NewWindow& u : titles) used = used || u.title == t;
      if (used) continue;
      // Some programs show a palette, or a window of their own beside the main one.
      const int draw = random_.Between(0, 19);
      titles.push_back({t, draw < 2 ? Kind::Palette : draw < 4 ? Kind::Owned : draw < 5 ? Kind::OwnedPopup : Kind::Main});
    }
    if (!StartProgram(exe, titles)) {
      std::printf("seed %u: the fixture would not start as %s\n", seed_, exe.c_str());
      return false;
    }
  }
  std::string states;
  for (Win& w : windows_) {
    if (w.kind == Kind::Owned || w.kind == Kind::OwnedPopup) continue;
    const int draw = random_.Between(0, 9);
    const State to = draw < 5 ? State::Normal : draw < 7 ? State::Max : draw < 9 ? State::Min : State::MinFromMax;
    if (to != State::Normal && !SetState(w, to)) return false;
  }
  log_ += "  the desktop at the start:\n" + DesktopText(false);

  zembrit_ = std::make_unique<Zembrit>();
  if (!zembrit_->StartSettled() || !zembrit_->DialogVisible()) {
    std::printf("seed %u: zembrit.exe did not start into its configurator\n", seed_);
    return false;
  }
  if (!ConfiguratorSteps(true)) return true;
  const int clicks = random_.Between(1, 3);
  for (int c = 0; c < clicks; ++c) {
    if (!ChangeDesktop(false) || !Click()) return true;
    if (c + 1 < clicks && random_.Chance(50) && !ConfiguratorSteps(false)) return true;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 1;
  int count = 1;
  std::wstring replayDir;
  bool unmanaged = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (option == "--count") count = std::atoi(argv[i + 1]);
    else if (option == "--replay-dir") replayDir = fixture::WidenAnsi(argv[i + 1]);
    else if (option == "--replay-cjk") g_replayCjk = true;
    else if (option == "--replay-desktop") g_replayDesktop = argv[i + 1];
    else if (option == "--unmanaged") unmanaged = argv[i + 1] == std::string("1");
  }
  TakeCodePage();
  std::unique_ptr<ManagedPrograms> managed;
  if (!unmanaged) managed = std::make_unique<ManagedPrograms>();
  Counts counts;
  const DWORD start = GetTickCount();
  int failures = 0;
  for (int d = 0; d < count; ++d) {
    Desktop desktop(seed + static_cast<uint32_t>(d), counts, replayDir);
    if (!desktop.Run()) ++failures;
    ++counts.desktops;
    const double seconds = (GetTickCount() - start) / 1000.0;
    std::printf("desktops %d/%d, clicks checked %d, steps checked %d, mismatches %d, %.1f s per desktop"
                " (maximised windows sent elsewhere %d, programs' last rounds beside a palette %d)\n",
                counts.desktops, count, counts.clicks, counts.steps, counts.mismatches, seconds / counts.desktops,
                counts.maximisedElsewhere, counts.paletteBeside);
    std::fflush(stdout);
  }
  testfiles::RemoveTree(testfiles::StorageFolder());
  return counts.mismatches == 0 && failures == 0 ? 0 : 1;
}
