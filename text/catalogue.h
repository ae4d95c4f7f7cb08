#pragma once
// Every user-visible text by key, in English and French, in UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Language { English, French };

// Keys are upper-cased before the lookup; an unknown key gives the empty text. Composed texts
// carry the count and the plural suffix ("s" when count > 1).
std::string LookupText(std::string_view key, Language language, int32_t count);

// Every key the catalogue holds, plain and composed: for the checks that walk all its texts.
std::vector<std::string> CatalogueKeys();
