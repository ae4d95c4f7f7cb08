#pragma once
// The one place where the program's texts meet UTF-16: window titles, program names and restore
// entries in the system code page (ANSI), the program's own texts and file paths in UTF-8.
#include <windows.h>

#include <string>

std::wstring Widen(const std::string& ansi);
std::string Narrow(const std::wstring& wide);
std::string Narrow(const wchar_t* wide, int length);

// The program's own texts (the catalogue's, shown by controls, menus, tooltips, boxes and balloons)
// are UTF-8, so that they show the letters they were written with whatever the system's code page.
std::wstring WidenUtf8(const std::string& text);
// A text of the system code page (a program name) as UTF-8, to be shown among the program's texts.
std::string Utf8FromAnsi(const std::string& ansi);
// A text the system gives in UTF-16 (its error messages), as UTF-8.
std::string NarrowUtf8(const wchar_t* wide, int length);

// File paths are kept as UTF-8 text: a user or program name outside the ANSI code page must still
// name the real folder and files. Only the storage code uses these, at its file calls.
std::wstring WidenPath(const std::string& path);
std::string NarrowPath(const wchar_t* wide, int length);
