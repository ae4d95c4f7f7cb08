#pragma once
// The one place where ANSI texts (system code page) meet UTF-16.
#include <windows.h>

#include <string>

std::wstring Widen(const std::string& ansi);
std::string Narrow(const std::wstring& wide);
std::string Narrow(const wchar_t* wide, int length);
