#pragma once
// The one place where ANSI texts (system code page) meet UTF-16.
#include <windows.h>

#include <string>

std::wstring Widen(const std::string& ansi);
std::string Narrow(const std::wstring& wide);
std::string Narrow(const wchar_t* wide, int length);

// File paths are kept as UTF-8 text: a user or program name outside the ANSI code page must still
// name the real folder and files. Only the storage code uses these, at its file calls.
std::wstring WidenPath(const std::string& path);
std::string NarrowPath(const wchar_t* wide, int length);
