#include "text/catalogue.h"

#include "text/strings.h"

// The texts are UTF-8, written as they read: they show the same letters whatever the system's code
// page, where Windows-1252 bytes would show other letters, or break words on a double-byte one.
namespace {

struct PlainText {
  const char* key;
  const char* english;
  const char* french;
};

constexpr PlainText kPlainTexts[] = {
    {"IDC_LBL1", "Full list of programs with a visible window :",
     "Liste complète des programmes avec une fenêtre visible :"},
    {"IDC_LBL2", "Programs to restore :", "Progs à restaurer :"},
    {"IDC_LBL_CHG", "Changes not saved", "Non sauvé"},
    {"MENU_RESTORE", "&Restore windows", "&Restaurer les fenêtres"},
    {"MENU_CONFIG", "&Configuration", "&Configuration"},
    {"MENU_EXIT", "&Exit zembrit", "&Quitter zembrit"},
    {"EXIT_DLG_LBL", "Are you sure you want to exit zembrit ?",
     "Etes vous sûr de vouloir quitter zembrit ?"},
    {"EXIT_DLG_TITLE", "Exiting zembrit", "Sortie de zembrit"},
    {"SAVE_ERR_DLG_LBL", "The restore list could not be saved in this file:",
     "La liste de restauration n'a pas pu être sauvée dans ce fichier :"},
    {"SAVE_ERR_DLG_TITLE", "zembrit: list not saved", "zembrit : liste non sauvée"},
    {"READ_ERR_DLG_LBL", "These windows did not answer or have closed; their entries were not changed:",
     "Ces fenêtres n'ont pas répondu ou ont été fermées ; leurs entrées n'ont pas changé :"},
    {"READ_ERR_DLG_TITLE", "zembrit: windows not read", "zembrit : fenêtres non lues"},
    {"SAVE_ASK_CHANGED_LBL", "Another program changed this restore list file, or held it when zembrit read it:",
     "Un autre programme a changé ce fichier de liste de restauration, ou le tenait quand zembrit l'a lu :"},
    {"SAVE_ASK_UNREAD_LBL", "zembrit cannot read this restore list file now (another program may be holding it):",
     "zembrit ne peut pas lire ce fichier de liste de restauration maintenant (un autre programme le tient "
     "peut-être) :"},
    {"SAVE_ASK_QUESTION", "Replace it with the list shown here? No keeps the file as it is and shows its list.",
     "Le remplacer par la liste affichée ici ? Non garde le fichier tel quel et affiche sa liste."},
    {"SAVE_ASK_TITLE", "zembrit: replace the list file?", "zembrit : remplacer le fichier de liste ?"},
    {"LANG_ERR_DLG_LBL", "The language could not be changed: zembrit could not create or remove this file:",
     "La langue n'a pas pu être changée : zembrit n'a pas pu créer ou supprimer ce fichier :"},
    {"LANG_ERR_DLG_TITLE", "zembrit: language not changed", "zembrit : langue non changée"},
    {"BALOON_REST_OK<", "window restored", "fenêtre restaurée"},
    {"BALOON_REST_OK>", "windows restored", "fenêtres restaurées"},
    {"BALOON_REST_KO<", "window could not be restored:",
     "fenêtre n'a pas pu être restaurée :"},
    {"BALOON_REST_KO>", "windows could not be restored:",
     "fenêtres n'ont pas pu être restaurées :"},
    {"IDC_IMG_LNG", "Change language", "Changer la langue"},
    {"IDC_IMGBTN_PROC", "Scan visible programs", "Scanner les programmes visibles"},
    {"IDC_IMGBTN_SLCT", "Add selected programs to restore list",
     "Ajouter les programmes sélectionnés à la liste de restauration"},
    {"IDC_IMGBTN_UPDT", "Update size and position of selected programs",
     "Mettre à jour les tailles et positions des programmes sélectionnés"},
    {"IDC_IMGBTN_ERAZ", "Remove selected programs from restore list",
     "Supprimer les programmes sélectionnés de la liste de restauration"},
    {"RED_LIGHT",
     "zembrit not ready\r"
     "Choose some programs to be restored and click the \"Save\" button",
     "zembrit n'est pas prêt\r"
     "Choisissez des programmes à restaurer et cliquez sur le bouton \"Sauver\""},
    {"BALOON_UNREAD",
     "The restore list could not be read: another program may be holding its file.\r"
     "Left-click to try again, right-click to display menu",
     "La liste de restauration n'a pas pu être lue : un autre programme tient peut-être son fichier.\r"
     "Cliquez gauche pour réessayer, cliquez droit pour afficher le menu"},
    {"BALOON_NOC",
     "Current screen(s) configuration is different from origin.\r"
     "Click this baloon to force zembrit anyway.",
     "La configuration du ou des écrans est différente de celle d'origine.\r"
     "Cliquez sur cette notification pour forcer la restauration des fenêtres."},
};

constexpr char kGreenLight[] = "GREEN_LIGHT";
constexpr char kBalloonNormal[] = "BALOON_NORMAL";
constexpr char kSaveButton[] = "IDC_BTN_SAVE";
constexpr const char* kComposedKeys[] = {kGreenLight, kBalloonNormal, kSaveButton};

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string ComposedText(const std::string& key, bool french, int32_t count) {
  const std::string n = DecimalText(count);
  const std::string s = count > 1 ? "s" : "";
  if (key == kGreenLight) {
    return french ? "Programme prêt à restaurer " + n + " fenêtre" + s +
                        "\rRéduisez ou fermez le configurateur pour activer l'agent zembrit "
                        "dans la barre de notification"
                  : "Program ready to restore " + n + " window" + s +
                        "\rMinimize or close the configurator to activate zembrit agent in the "
                        "systray";
  }
  if (key == kBalloonNormal) {
    return french ? "Cliquez gauche pour restaurer " + n + " fenêtre" + s +
                        "\rCliquez droit pour afficher le menu"
                  : "Left-click to restore " + n + " window" + s + "\rRight-click to display menu";
  }
  if (key == kSaveButton) {
    return french ? "Sauver les taille" + s + " et position" + s + " de " + n + " fenêtre" + s
                  : "Save " + n + " window" + s + " size" + s + " and position" + s;
  }
  return std::string();
}

}  // namespace

std::string LookupText(std::string_view key, Language language, int32_t count) {
  const bool french = language == Language::French;
  const std::string upper = UpperAscii(key);
  for (const PlainText& text : kPlainTexts) {
    if (upper == text.key) return french ? text.french : text.english;
  }
  return ComposedText(upper, french, count);
}

std::vector<std::string> CatalogueKeys() {
  std::vector<std::string> keys;
  for (const PlainText& text : kPlainTexts) keys.emplace_back(text.key);
  for (const char* key : kComposedKeys) keys.emplace_back(key);
  return keys;
}
