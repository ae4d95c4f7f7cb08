/*
 * Holds the program's texts in English and French and composes them for a given count. A lookup
 * uses the key's number as the index of its row, picks the column of the language and copies the
 * text while filling in the count and the plural suffix. Nothing checks that index at run time: it
 * relies on the table having one row per key in key order, which is verified during compilation. A
 * new key therefore needs its row at the matching place. The table is constant, so lookups share
 * no changing state.
 */
#include "text/catalogue.h"

#include <iterator>
#include <string_view>

#include "text/strings.h"

// The texts are UTF-8, written as they read: they show the same letters whatever the system's code
// page, where Windows-1252 bytes would show other letters, or break words on a double-byte one.
namespace {

// In a composed text "{n}" stands for the count and "{s}" for the plural suffix.
struct CatalogueText {
  // Repeats the row's own index, which lets the compiler check the order of the table.
  TextKey key;
  // Not derivable from the key: BALOON_REST_OK_ONE is named "BALOON_REST_OK<" and
  // BALOON_REST_OK_MANY "BALOON_REST_OK>".
  const char* name;
  // A lone carriage return parts the lines of a longer text. The two languages may place their
  // marks differently: the Save caption has the count near its start in English and near its end
  // in French.
  const char* english;
  const char* french;
};

// One row for each key, in the order of TextKey.
constexpr CatalogueText kTexts[] = {
    {TextKey::IDC_LBL1, "IDC_LBL1", "Full list of programs with a visible window :",
     "Liste complète des programmes avec une fenêtre visible :"},
    {TextKey::IDC_LBL2, "IDC_LBL2", "Programs to restore :", "Progs à restaurer :"},
    {TextKey::IDC_LBL_CHG, "IDC_LBL_CHG", "Changes not saved", "Non sauvé"},
    {TextKey::MENU_RESTORE, "MENU_RESTORE", "&Restore windows", "&Restaurer les fenêtres"},
    {TextKey::MENU_CONFIG, "MENU_CONFIG", "&Configuration", "&Configuration"},
    {TextKey::MENU_EXIT, "MENU_EXIT", "&Exit zembrit", "&Quitter zembrit"},
    {TextKey::EXIT_DLG_LBL, "EXIT_DLG_LBL", "Are you sure you want to exit zembrit ?",
     "Etes vous sûr de vouloir quitter zembrit ?"},
    {TextKey::EXIT_DLG_TITLE, "EXIT_DLG_TITLE", "Exiting zembrit", "Sortie de zembrit"},
    {TextKey::SAVE_ERR_DLG_LBL, "SAVE_ERR_DLG_LBL", "The restore list could not be saved in this file:",
     "La liste de restauration n'a pas pu être sauvée dans ce fichier :"},
    {TextKey::SAVE_ERR_DLG_TITLE, "SAVE_ERR_DLG_TITLE", "zembrit: list not saved", "zembrit : liste non sauvée"},
    {TextKey::READ_ERR_DLG_LBL, "READ_ERR_DLG_LBL",
     "These windows did not answer or have closed; their entries were not changed:",
     "Ces fenêtres n'ont pas répondu ou ont été fermées ; leurs entrées n'ont pas changé :"},
    {TextKey::READ_ERR_DLG_TITLE, "READ_ERR_DLG_TITLE", "zembrit: windows not read", "zembrit : fenêtres non lues"},
    {TextKey::SAVE_ASK_CHANGED_LBL, "SAVE_ASK_CHANGED_LBL",
     "Another program changed this restore list file, or held it when zembrit read it:",
     "Un autre programme a changé ce fichier de liste de restauration, ou le tenait quand zembrit l'a lu :"},
    {TextKey::SAVE_ASK_UNREAD_LBL, "SAVE_ASK_UNREAD_LBL",
     "zembrit cannot read this restore list file now (another program may be holding it):",
     "zembrit ne peut pas lire ce fichier de liste de restauration maintenant (un autre programme le tient "
     "peut-être) :"},
    {TextKey::SAVE_ASK_QUESTION, "SAVE_ASK_QUESTION",
     "Replace it with the list shown here? No keeps the file as it is and shows its list.",
     "Le remplacer par la liste affichée ici ? Non garde le fichier tel quel et affiche sa liste."},
    {TextKey::SAVE_ASK_TITLE, "SAVE_ASK_TITLE",
     "zembrit: replace the list file?", "zembrit : remplacer le fichier de liste ?"},
    {TextKey::LANG_ERR_DLG_LBL, "LANG_ERR_DLG_LBL",
     "The language could not be changed: zembrit could not create or remove this file:",
     "La langue n'a pas pu être changée : zembrit n'a pas pu créer ou supprimer ce fichier :"},
    {TextKey::LANG_ERR_DLG_TITLE, "LANG_ERR_DLG_TITLE",
     "zembrit: language not changed", "zembrit : langue non changée"},
    {TextKey::BALOON_REST_OK_ONE, "BALOON_REST_OK<", "window restored", "fenêtre restaurée"},
    {TextKey::BALOON_REST_OK_MANY, "BALOON_REST_OK>", "windows restored", "fenêtres restaurées"},
    {TextKey::BALOON_REST_KO_ONE, "BALOON_REST_KO<", "window could not be restored:",
     "fenêtre n'a pas pu être restaurée :"},
    {TextKey::BALOON_REST_KO_MANY, "BALOON_REST_KO>", "windows could not be restored:",
     "fenêtres n'ont pas pu être restaurées :"},
    {TextKey::IDC_IMG_LNG, "IDC_IMG_LNG", "Change language", "Changer la langue"},
    {TextKey::IDC_IMGBTN_PROC, "IDC_IMGBTN_PROC", "Scan visible programs", "Scanner les programmes visibles"},
    {TextKey::IDC_IMGBTN_SLCT, "IDC_IMGBTN_SLCT", "Add selected programs to restore list",
     "Ajouter les programmes sélectionnés à la liste de restauration"},
    {TextKey::IDC_IMGBTN_UPDT, "IDC_IMGBTN_UPDT", "Update size and position of selected programs",
     "Mettre à jour les tailles et positions des programmes sélectionnés"},
    {TextKey::IDC_IMGBTN_ERAZ, "IDC_IMGBTN_ERAZ", "Remove selected programs from restore list",
     "Supprimer les programmes sélectionnés de la liste de restauration"},
    {TextKey::RED_LIGHT, "RED_LIGHT",
     "zembrit not ready\r"
     "Choose some programs to be restored and click the \"Save\" button",
     "zembrit n'est pas prêt\r"
     "Choisissez des programmes à restaurer et cliquez sur le bouton \"Sauver\""},
    {TextKey::BALOON_UNREAD, "BALOON_UNREAD",
     "The restore list could not be read: another program may be holding its file.\r"
     "Left-click to try again, right-click to display menu",
     "La liste de restauration n'a pas pu être lue : un autre programme tient peut-être son fichier.\r"
     "Cliquez gauche pour réessayer, cliquez droit pour afficher le menu"},
    {TextKey::BALOON_NOC, "BALOON_NOC",
     "Current screen(s) configuration is different from origin.\r"
     "Click this baloon to force zembrit anyway.",
     "La configuration du ou des écrans est différente de celle d'origine.\r"
     "Cliquez sur cette notification pour forcer la restauration des fenêtres."},
    {TextKey::GREEN_LIGHT, "GREEN_LIGHT",
     "Program ready to restore {n} window{s}\r"
     "Minimize or close the configurator to activate zembrit agent in the systray",
     "Programme prêt à restaurer {n} fenêtre{s}\r"
     "Réduisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"},
    {TextKey::BALOON_NORMAL, "BALOON_NORMAL", "Left-click to restore {n} window{s}\rRight-click to display menu",
     "Cliquez gauche pour restaurer {n} fenêtre{s}\rCliquez droit pour afficher le menu"},
    {TextKey::IDC_BTN_SAVE, "IDC_BTN_SAVE", "Save {n} window{s} size{s} and position{s}",
     "Sauver les taille{s} et position{s} de {n} fenêtre{s}"},
};

// Together the two checks leave no key missing, doubled or out of place: swapping rows 3 and 4,
// for example, already fails at index 3.
constexpr bool OneRowPerKeyInOrder() {
  // Compared first, because the loop alone would accept a table that lacks its last rows.
  if (std::size(kTexts) != kTextKeyCount) return false;
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<size_t>(kTexts[i].key) != i) return false;
  }
  return true;
}
static_assert(OneRowPerKeyInOrder(), "the catalogue holds one row for each key, in the order of TextKey");

constexpr std::string_view kCountMark = "{n}";
constexpr std::string_view kPluralMark = "{s}";

// The key must be one of the enumeration's real entries; a number cast from elsewhere could index
// past the table. The reference stays good for the whole run, as the table is static.
const CatalogueText& Row(TextKey key) { return kTexts[static_cast<size_t>(key)]; }

}  // namespace

// Goes through the text once from left to right, so what is filled in is not searched for marks
// again. A text without marks comes out unchanged whatever the count.
std::string LookupText(TextKey key, Language language, int32_t count) {
  // English is also the answer for any value other than French.
  const std::string_view text = language == Language::French ? Row(key).french : Row(key).english;
  const std::string n = DecimalText(count);
  // One rule serves both languages: from 2 up "window{s}" becomes "windows" and "fenêtre{s}"
  // becomes "fenêtres", while 1, 0 and negative counts drop the mark.
  const std::string_view s = count > 1 ? "s" : "";
  std::string composed;
  // The step is left out of the loop's head because each branch moves on by a different length: a
  // whole mark or a single byte.
  for (size_t at = 0; at < text.size();) {
    // Near the end, compare takes only the bytes that are left; a shorter piece cannot equal the
    // mark, so nothing is read past the text.
    if (text.compare(at, kCountMark.size(), kCountMark) == 0) {
      composed += n;
      at += kCountMark.size();
    } else if (text.compare(at, kPluralMark.size(), kPluralMark) == 0) {
      composed += s;
      at += kPluralMark.size();
    } else {
      // Copying single bytes keeps accented letters whole: in UTF-8 each byte of such a letter is
      // above the ASCII range and cannot be mistaken for a brace. A brace that starts no mark is
      // copied like any other character.
      composed += text[at++];
    }
  }
  return composed;
}

// Points to a string literal, so the caller must not free it and may keep it.
const char* TextKeyName(TextKey key) { return Row(key).name; }

// The keys come out in table order, which is also the order of TextKey.
std::vector<TextKey> CatalogueKeys() {
  std::vector<TextKey> keys;
  for (const CatalogueText& text : kTexts) keys.push_back(text.key);
  return keys;
}
