#pragma once
// Byte-string helpers shared by the texts, entries, inventory and files.
// Everything is plain ANSI bytes; comparisons are exact and case-sensitive.
#include <cstdint>
#include <string>
#include <string_view>

// Digits with a leading "-" for negatives; no blank, no plus sign, no leading zeros.
std::string DecimalText(int64_t value);

// Reads a number the way the program's files and entries are read: skip blanks, TABs, CR and LF;
// optional sign; digits with optional fraction and exponent (E, e, D or d); stop at the first other
// character. No digits gives 0. Rounded to the nearest integer, ties to even; values beyond the
// 32-bit range saturate.
int32_t TextToNumber(std::string_view text);

// Where the file name of a path starts: after its last "\" or "/", else at 0.
size_t FileNameStart(std::string_view path);

// The text if it has at most maxChars characters, else its lines (ended by CR) up to the last that
// fits whole, without the CR after it; a first line longer than maxChars is cut at maxChars. The
// wide form counts UTF-16 units, as a balloon's field holds them.
std::string_view WholeLinesWithin(std::string_view text, size_t maxChars);
std::wstring_view WholeLinesWithin(std::wstring_view text, size_t maxChars);

// Whether a byte opens a two-byte character of the code page the text is in. Null stands for a
// single-byte code page, where every byte is a character.
using LeadByteTest = bool (*)(unsigned char);

// The length of the longest start of the text that holds at most maxBytes bytes and ends between
// two characters: a lead byte is never kept without the byte after it.
size_t CharactersWithin(std::string_view text, size_t maxBytes, LeadByteTest isLeadByte);

// Blanks (32) only.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeftBlanks(std::string_view text);
std::string_view TrimRightBlanks(std::string_view text);
