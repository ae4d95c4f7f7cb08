#pragma once
// Every user-visible text by key, in English and French, in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Language { English, French };

// The keys bear the catalogue's names, so that a key mistyped in the code does not compile. The
// report's wordings for one window and for more are named "BALOON_REST_OK<" and "BALOON_REST_OK>"
// (KO likewise): here _ONE and _MANY.
enum class TextKey {
  IDC_LBL1,
  IDC_LBL2,
  IDC_LBL_CHG,
  MENU_RESTORE,
  MENU_CONFIG,
  MENU_EXIT,
  EXIT_DLG_LBL,
  EXIT_DLG_TITLE,
  SAVE_ERR_DLG_LBL,
  SAVE_ERR_DLG_TITLE,
  READ_ERR_DLG_LBL,
  READ_ERR_DLG_TITLE,
  SAVE_ASK_CHANGED_LBL,
  SAVE_ASK_UNREAD_LBL,
  SAVE_ASK_QUESTION,
  SAVE_ASK_TITLE,
  LANG_ERR_DLG_LBL,
  LANG_ERR_DLG_TITLE,
  BALOON_REST_OK_ONE,
  BALOON_REST_OK_MANY,
  BALOON_REST_KO_ONE,
  BALOON_REST_KO_MANY,
  IDC_IMG_LNG,
  IDC_IMGBTN_PROC,
  IDC_IMGBTN_SLCT,
  IDC_IMGBTN_UPDT,
  IDC_IMGBTN_ERAZ,
  RED_LIGHT,
  BALOON_UNREAD,
  BALOON_NOC,
  GREEN_LIGHT,
  BALOON_NORMAL,
  IDC_BTN_SAVE,  // the last: a key added after it takes its place below
};
constexpr size_t kTextKeyCount = static_cast<size_t>(TextKey::IDC_BTN_SAVE) + 1;

// The text of a key; composed texts carry the count and the plural suffix ("s" when count > 1).
std::string LookupText(TextKey key, Language language, int32_t count);

// The catalogue's name of a key, "<" and ">" included: for the tests' and tools' messages.
const char* TextKeyName(TextKey key);

// Every key, plain and composed: for the checks that walk all the texts.
std::vector<TextKey> CatalogueKeys();
