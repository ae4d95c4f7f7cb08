#pragma once
// Every user-visible text by key, in English and French, as Windows-1252 bytes.
#include <cstdint>
#include <string>
#include <string_view>

enum class Language { English, French };

// Keys are upper-cased before the lookup; an unknown key gives the empty text. Composed texts
// carry the count and the plural suffix ("s" when count > 1).
std::string LookupText(std::string_view key, Language language, int32_t count);
