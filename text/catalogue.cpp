#include "text/catalogue.h"

#include "text/strings.h"

// French texts are Windows-1252 bytes. A hex escape swallows every hex digit after it, so each
// escape closes its literal: "fen\xea" "tre".
namespace {

struct PlainText {
  const char* key;
  const char* english;
  const char* french;
};

constexpr PlainText kPlainTexts[] = {
    {"IDC_LBL1", "Full list of programs with a visible window :",
     "Liste compl\xe8" "te des programmes avec une fen\xea" "tre visible :"},
    {"IDC_LBL2", "Programs to restore :", "Progs \xe0" " restaurer :"},
    {"IDC_LBL_CHG", "Changes not saved", "Non sauv\xe9"},
    {"MENU_CONFIG", "&Configuration", "&Configuration"},
    {"MENU_EXIT", "&Exit zembrit", "&Quitter zembrit"},
    {"EXIT_DLG_LBL", "Are you sure you want to exit zembrit ?",
     "Etes vous s\xfb" "r de vouloir quitter zembrit ?"},
    {"EXIT_DLG_TITLE", "Exiting zembrit", "Sortie de zembrit"},
    {"SAVE_ERR_DLG_LBL", "The restore list could not be saved in this file:",
     "La liste de restauration n'a pas pu \xea" "tre sauv\xe9" "e dans ce fichier :"},
    {"SAVE_ERR_DLG_TITLE", "zembrit: list not saved", "zembrit : liste non sauv\xe9" "e"},
    {"BALOON_REST_OK<", "window restored", "fen\xea" "tre restaur\xe9" "e"},
    {"BALOON_REST_OK>", "windows restored", "fen\xea" "tres restaur\xe9" "es"},
    {"BALOON_REST_KO<", "window could not be restored:",
     "fen\xea" "tre n'a pas pu \xea" "tre restaur\xe9" "e :"},
    {"BALOON_REST_KO>", "windows could not be restored:",
     "fen\xea" "tres n'ont pas pu \xea" "tre restaur\xe9" "es :"},
    {"IDC_IMG_LNG", "Change language", "Changer la langue"},
    {"IDC_IMGBTN_PROC", "Scan visible programs", "Scanner les programmes visibles"},
    {"IDC_IMGBTN_SLCT", "Add selected programs to restore list",
     "Ajouter les programmes s\xe9" "lectionn\xe9" "s \xe0" " la liste de restauration"},
    {"IDC_IMGBTN_UPDT", "Update size and position of selected programs",
     "Mettre \xe0" " jour les tailles et positions des programmes s\xe9" "lectionn\xe9" "s"},
    {"IDC_IMGBTN_ERAZ", "Remove selected programs from restore list",
     "Supprimer les programmes s\xe9" "lectionn\xe9" "s de la liste de restauration"},
    {"RED_LIGHT",
     "zembrit not ready\r"
     "Choose some programs to be restored and click the \"Save\" button",
     "zembrit n'est pas pr\xea" "t\r"
     "Choisissez des programmes \xe0" " restaurer et cliquez sur le bouton \"Sauver\""},
    {"BALOON_NOC",
     "Current screen(s) configuration is different from origin.\r"
     "Click this baloon to force zembrit anyway.",
     "La configuration du ou des \xe9" "crans est diff\xe9" "rente de celle d'origine.\r"
     "Cliquez sur cette notification pour forcer la restauration des fen\xea" "tres."},
};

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
  if (key == "GREEN_LIGHT") {
    return french ? "Programme pr\xea" "t \xe0" " restaurer " + n + " fen\xea" "tre" + s +
                        "\rR\xe9" "duisez ou fermez le configurateur pour activer l'agent zembrit "
                        "dans la barre de notification"
                  : "Program ready to restore " + n + " window" + s +
                        "\rMinimize or close the configurator to activate zembrit agent in the "
                        "systray";
  }
  if (key == "BALOON_NORMAL") {
    return french ? "Cliquez gauche pour restaurer " + n + " fen\xea" "tre" + s +
                        "\rCliquez droit pour afficher le menu"
                  : "Left-click to restore " + n + " window" + s + "\rRight-click to display menu";
  }
  if (key == "IDC_BTN_SAVE") {
    return french ? "Sauver les taille" + s + " et position" + s + " de " + n + " fen\xea" "tre" + s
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
