#include "text/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TextCase {
  const char* key;
  const char* english;
  const char* french;
};

TEST(LookupText, PlainAndTwoLineTextsInBothLanguages) {
  const TextCase cases[] = {
      {"IDC_LBL1", "Full list of programs with a visible window :",
       "Liste complète des programmes avec une fenêtre visible :"},
      {"IDC_LBL2", "Programs to restore :", "Progs à restaurer :"},
      {"IDC_LBL_CHG", "Changes not saved", "Non sauvé"},
      {"MENU_RESTORE", "&Restore windows", "&Restaurer les fenêtres"},
      {"MENU_CONFIG", "&Configuration", "&Configuration"},
      {"MENU_EXIT", "&Exit zembrit", "&Quitter zembrit"},
      {"EXIT_DLG_LBL", "Are you sure you want to exit zembrit ?", "Etes vous sûr de vouloir quitter zembrit ?"},
      {"EXIT_DLG_TITLE", "Exiting zembrit", "Sortie de zembrit"},
      {"SAVE_ERR_DLG_LBL", "The restore list could not be saved in this file:",
       "La liste de restauration n'a pas pu être sauvée dans ce fichier :"},
      {"SAVE_ERR_DLG_TITLE", "zembrit: list not saved", "zembrit : liste non sauvée"},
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
      {"BALOON_REST_KO<", "window could not be restored:", "fenêtre n'a pas pu être restaurée :"},
      {"BALOON_REST_KO>", "windows could not be restored:", "fenêtres n'ont pas pu être restaurées :"},
      {"IDC_IMG_LNG", "Change language", "Changer la langue"},
      {"IDC_IMGBTN_PROC", "Scan visible programs", "Scanner les programmes visibles"},
      {"IDC_IMGBTN_SLCT", "Add selected programs to restore list",
       "Ajouter les programmes sélectionnés à la liste de restauration"},
      {"IDC_IMGBTN_UPDT", "Update size and position of selected programs",
       "Mettre à jour les tailles et positions des programmes sélectionnés"},
      {"IDC_IMGBTN_ERAZ", "Remove selected programs from restore list",
       "Supprimer les programmes sélectionnés de la liste de restauration"},
      {"RED_LIGHT", "zembrit not ready\rChoose some programs to be restored and click the \"Save\" button",
       "zembrit n'est pas prêt\rChoisissez des programmes à restaurer et cliquez sur le bouton \"Sauver\""},
      {"BALOON_UNREAD",
       "The restore list could not be read: another program may be holding its file.\r"
       "Left-click to try again, right-click to display menu",
       "La liste de restauration n'a pas pu être lue : un autre programme tient peut-être son fichier.\r"
       "Cliquez gauche pour réessayer, cliquez droit pour afficher le menu"},
      {"BALOON_NOC",
       "Current screen(s) configuration is different from origin.\rClick this baloon to force zembrit anyway.",
       "La configuration du ou des écrans est différente de celle d'origine.\r"
       "Cliquez sur cette notification pour forcer la restauration des fenêtres."},
  };
  for (const TextCase& c : cases) {
    for (int32_t count : {0, 1, 7}) {
      EXPECT_EQ(LookupText(c.key, Language::English, count), c.english) << c.key;
      EXPECT_EQ(LookupText(c.key, Language::French, count), c.french) << c.key;
    }
  }
}

// UTF-8, whatever the system code page the program later shows them on: each accented letter is
// two bytes, never one byte of a code page.
TEST(LookupText, FrenchLettersAreUtf8) {
  EXPECT_EQ(LookupText("IDC_LBL_CHG", Language::French, 0), "Non sauv\xc3\xa9");
  EXPECT_EQ(LookupText("EXIT_DLG_LBL", Language::French, 0).substr(0, 14), "Etes vous s\xc3\xbbr");
  EXPECT_EQ(LookupText("IDC_LBL2", Language::French, 0).size(), 20u);
}

struct ComposedCase {
  const char* key;
  int32_t count;
  const char* english;
  const char* french;
};

TEST(LookupText, ComposedTextsCarryCountAndPluralSuffix) {
  const ComposedCase cases[] = {
      {"IDC_BTN_SAVE", 0, "Save 0 window size and position", "Sauver les taille et position de 0 fenêtre"},
      {"IDC_BTN_SAVE", 1, "Save 1 window size and position", "Sauver les taille et position de 1 fenêtre"},
      {"IDC_BTN_SAVE", 2, "Save 2 windows sizes and positions", "Sauver les tailles et positions de 2 fenêtres"},
      {"IDC_BTN_SAVE", -3, "Save -3 window size and position", "Sauver les taille et position de -3 fenêtre"},
      {"GREEN_LIGHT", 0,
       "Program ready to restore 0 window\r"
       "Minimize or close the configurator to activate zembrit agent in the systray",
       "Programme prêt à restaurer 0 fenêtre\r"
       "Réduisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"},
      {"GREEN_LIGHT", 12,
       "Program ready to restore 12 windows\r"
       "Minimize or close the configurator to activate zembrit agent in the systray",
       "Programme prêt à restaurer 12 fenêtres\r"
       "Réduisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"},
      {"BALOON_NORMAL", 1, "Left-click to restore 1 window\rRight-click to display menu",
       "Cliquez gauche pour restaurer 1 fenêtre\rCliquez droit pour afficher le menu"},
      {"BALOON_NORMAL", 2, "Left-click to restore 2 windows\rRight-click to display menu",
       "Cliquez gauche pour restaurer 2 fenêtres\rCliquez droit pour afficher le menu"},
  };
  for (const ComposedCase& c : cases) {
    EXPECT_EQ(LookupText(c.key, Language::English, c.count), c.english) << c.key << ' ' << c.count;
    EXPECT_EQ(LookupText(c.key, Language::French, c.count), c.french) << c.key << ' ' << c.count;
  }
}

// The list the read-me check walks: every key it names has its texts, and every key of the tables
// above is in it.
TEST(CatalogueKeys, ListsEveryKeyWithTextsInBothLanguages) {
  const std::vector<std::string> keys = CatalogueKeys();
  for (const std::string& key : keys) {
    EXPECT_NE(LookupText(key, Language::English, 2), "") << key;
    EXPECT_NE(LookupText(key, Language::French, 2), "") << key;
  }
  for (const char* key : {"IDC_LBL1", "IDC_LBL_CHG", "MENU_RESTORE", "MENU_CONFIG", "MENU_EXIT", "EXIT_DLG_LBL",
                          "SAVE_ERR_DLG_TITLE", "BALOON_REST_KO>", "IDC_IMGBTN_ERAZ", "RED_LIGHT", "BALOON_NOC",
                          "IDC_BTN_SAVE", "GREEN_LIGHT", "BALOON_NORMAL"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
}

TEST(LookupText, KeysAreUpperCasedAndUnknownKeysGiveEmptyText) {
  EXPECT_EQ(LookupText("green_light", Language::English, 2), LookupText("GREEN_LIGHT", Language::English, 2));
  EXPECT_EQ(LookupText("Menu_Exit", Language::French, 0), "&Quitter zembrit");
  EXPECT_EQ(LookupText("baloon_rest_ok>", Language::English, 0), "windows restored");
  for (const char* key : {"", "BALOON_REST_OK", "BALOON_REST_OK<<", "MENU_EXIT ", " MENU_EXIT", "NOPE"}) {
    EXPECT_EQ(LookupText(key, Language::English, 1), "") << '"' << key << '"';
    EXPECT_EQ(LookupText(key, Language::French, 1), "") << '"' << key << '"';
  }
}

}  // namespace
