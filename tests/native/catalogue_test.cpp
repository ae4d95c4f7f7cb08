/*
 * Holds the program's wording to fixed English and French texts, compared byte for byte. One table
 * covers texts that must not depend on the count, another those that carry it, and both go through
 * LookupText with a key, a language and a count. The last test walks the key list itself instead
 * of a table, so it also reaches a key that has no row here, but checks only that its texts exist
 * and are composed. The wording of a new key is therefore held only once it gets a row.
 */
#include "text/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A text that takes no count: the row leaves the count out because the test tries several and
// expects the same answer.
struct TextCase {
  TextKey key;
  const char* english;
  const char* french;
};

TEST(LookupText, PlainAndTwoLineTextsInBothLanguages) {
  // The comparison is exact, so a changed blank, colon or accent fails. Lines within a text are
  // parted by a lone \r, without \n. Where a long text is split over several literals, the
  // compiler joins them with nothing between, so the blank at the end of a piece has to stay.
  const TextCase cases[] = {
      {TextKey::IDC_LBL1, "Full list of programs with a visible window :",
       "Liste complète des programmes avec une fenêtre visible :"},
      {TextKey::IDC_LBL2, "Programs to restore :", "Progs à restaurer :"},
      {TextKey::IDC_LBL_CHG, "Changes not saved", "Non sauvé"},
      {TextKey::MENU_RESTORE, "&Restore windows", "&Restaurer les fenêtres"},
      {TextKey::MENU_CONFIG, "&Configuration", "&Configuration"},
      {TextKey::MENU_EXIT, "&Exit zembrit", "&Quitter zembrit"},
      {TextKey::EXIT_DLG_LBL, "Are you sure you want to exit zembrit ?", "Etes vous sûr de vouloir quitter zembrit ?"},
      {TextKey::EXIT_DLG_TITLE, "Exiting zembrit", "Sortie de zembrit"},
      {TextKey::SAVE_ERR_DLG_LBL, "The restore list could not be saved in this file:",
       "La liste de restauration n'a pas pu être sauvée dans ce fichier :"},
      {TextKey::SAVE_ERR_DLG_TITLE, "zembrit: list not saved", "zembrit : liste non sauvée"},
      {TextKey::SAVE_ASK_CHANGED_LBL,
       "Another program changed this restore list file, or held it when zembrit read it:",
       "Un autre programme a changé ce fichier de liste de restauration, ou le tenait quand zembrit l'a lu :"},
      {TextKey::SAVE_ASK_UNREAD_LBL,
       "zembrit cannot read this restore list file now (another program may be holding it):",
       "zembrit ne peut pas lire ce fichier de liste de restauration maintenant (un autre programme le tient "
       "peut-être) :"},
      {TextKey::SAVE_ASK_QUESTION,
       "Replace it with the list shown here? No keeps the file as it is and shows its list.",
       "Le remplacer par la liste affichée ici ? Non garde le fichier tel quel et affiche sa liste."},
      {TextKey::SAVE_ASK_TITLE, "zembrit: replace the list file?", "zembrit : remplacer le fichier de liste ?"},
      {TextKey::LANG_ERR_DLG_LBL, "The language could not be changed: zembrit could not create or remove this file:",
       "La langue n'a pas pu être changée : zembrit n'a pas pu créer ou supprimer ce fichier :"},
      {TextKey::LANG_ERR_DLG_TITLE, "zembrit: language not changed", "zembrit : langue non changée"},
      {TextKey::BALOON_REST_OK_ONE, "window restored", "fenêtre restaurée"},
      {TextKey::BALOON_REST_OK_MANY, "windows restored", "fenêtres restaurées"},
      {TextKey::BALOON_REST_KO_ONE, "window could not be restored:", "fenêtre n'a pas pu être restaurée :"},
      {TextKey::BALOON_REST_KO_MANY, "windows could not be restored:", "fenêtres n'ont pas pu être restaurées :"},
      {TextKey::IDC_IMG_LNG, "Change language", "Changer la langue"},
      {TextKey::IDC_IMGBTN_PROC, "Scan visible programs", "Scanner les programmes visibles"},
      {TextKey::IDC_IMGBTN_SLCT, "Add selected programs to restore list",
       "Ajouter les programmes sélectionnés à la liste de restauration"},
      {TextKey::IDC_IMGBTN_UPDT, "Update size and position of selected programs",
       "Mettre à jour les tailles et positions des programmes sélectionnés"},
      {TextKey::IDC_IMGBTN_ERAZ, "Remove selected programs from restore list",
       "Supprimer les programmes sélectionnés de la liste de restauration"},
      {TextKey::RED_LIGHT, "zembrit not ready\rChoose some programs to be restored and click the \"Save\" button",
       "zembrit n'est pas prêt\rChoisissez des programmes à restaurer et cliquez sur le bouton \"Sauver\""},
      {TextKey::BALOON_UNREAD,
       "The restore list could not be read: another program may be holding its file.\r"
       "Left-click to try again, right-click to display menu",
       "La liste de restauration n'a pas pu être lue : un autre programme tient peut-être son fichier.\r"
       "Cliquez gauche pour réessayer, cliquez droit pour afficher le menu"},
      {TextKey::BALOON_NOC,
       "Current screen(s) configuration is different from origin.\rClick this baloon to force zembrit anyway.",
       "La configuration du ou des écrans est différente de celle d'origine.\r"
       "Cliquez sur cette notification pour forcer la restauration des fenêtres."},
  };
  for (const TextCase& c : cases) {
    // The counts lie on both sides of the step from singular to plural, and a plain text must
    // ignore them. The restored-window texts show why this matters: BALOON_REST_OK_ONE stays
    // "window restored" even with a count of 7, because the choice between one and many lies in
    // the key and not in the count.
    for (int32_t count : {0, 1, 7}) {
      // All rows share these two checks, so the key's name in the message is what tells which row
      // failed. A failed check does not stop the loop, and one run reports all wrong texts.
      EXPECT_EQ(LookupText(c.key, Language::English, count), c.english) << TextKeyName(c.key);
      EXPECT_EQ(LookupText(c.key, Language::French, count), c.french) << TextKeyName(c.key);
    }
  }
}

// UTF-8, whatever the system code page the program later shows them on: each accented letter is
// two bytes, never one byte of a code page.
TEST(LookupText, FrenchLettersAreUtf8) {
  // Written as byte escapes, the expected text does not depend on how the compiler encodes the
  // accents of this source, as the tables' literals do.
  EXPECT_EQ(LookupText(TextKey::IDC_LBL_CHG, Language::French, 0), "Non sauv\xc3\xa9");
  // substr counts bytes, not letters: 11 up to the "s", 2 for the accented letter and 1 for the
  // "r" make 14. A cut at 13, the number of letters, would lose the "r".
  EXPECT_EQ(LookupText(TextKey::EXIT_DLG_LBL, Language::French, 0).substr(0, 14), "Etes vous s\xc3\xbbr");
  // The text has 19 characters, one of them accented, hence 20 bytes.
  EXPECT_EQ(LookupText(TextKey::IDC_LBL2, Language::French, 0).size(), 20u);
}

struct ComposedCase {
  TextKey key;
  // Signed, and a negative value is a valid input: it is shown with its minus sign and takes the
  // singular.
  int32_t count;
  const char* english;
  const char* french;
};

TEST(LookupText, ComposedTextsCarryCountAndPluralSuffix) {
  // The plural starts at 2 in both languages: 0, 1 and -3 give "window" and "fenêtre", 2 and 12
  // give "windows" and "fenêtres". In the save button's text the words for size and position
  // change along with it, so more than one place in a text depends on the count.
  const ComposedCase cases[] = {
      {TextKey::IDC_BTN_SAVE, 0, "Save 0 window size and position", "Sauver les taille et position de 0 fenêtre"},
      {TextKey::IDC_BTN_SAVE, 1, "Save 1 window size and position", "Sauver les taille et position de 1 fenêtre"},
      {TextKey::IDC_BTN_SAVE, 2, "Save 2 windows sizes and positions", "Sauver les tailles et positions de 2 fenêtres"},
      {TextKey::IDC_BTN_SAVE, -3, "Save -3 window size and position", "Sauver les taille et position de -3 fenêtre"},
      {TextKey::GREEN_LIGHT, 0,
       "Program ready to restore 0 window\r"
       "Minimize or close the configurator to activate zembrit agent in the systray",
       "Programme prêt à restaurer 0 fenêtre\r"
       "Réduisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"},
      {TextKey::GREEN_LIGHT, 12,
       "Program ready to restore 12 windows\r"
       "Minimize or close the configurator to activate zembrit agent in the systray",
       "Programme prêt à restaurer 12 fenêtres\r"
       "Réduisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"},
      {TextKey::BALOON_NORMAL, 1, "Left-click to restore 1 window\rRight-click to display menu",
       "Cliquez gauche pour restaurer 1 fenêtre\rCliquez droit pour afficher le menu"},
      {TextKey::BALOON_NORMAL, 2, "Left-click to restore 2 windows\rRight-click to display menu",
       "Cliquez gauche pour restaurer 2 fenêtres\rCliquez droit pour afficher le menu"},
  };
  for (const ComposedCase& c : cases) {
    // The count is printed beside the name because several rows share a key.
    EXPECT_EQ(LookupText(c.key, Language::English, c.count), c.english) << TextKeyName(c.key) << ' ' << c.count;
    EXPECT_EQ(LookupText(c.key, Language::French, c.count), c.french) << TextKeyName(c.key) << ' ' << c.count;
  }
}

// The list the read-me check walks holds every key once, each with its texts in both languages, all
// composed; the names are the catalogue's own, those the report asks for with their "<" and ">".
TEST(CatalogueKeys, ListsEveryKeyOnceWithItsNameAndTextsInBothLanguages) {
  const std::vector<TextKey> keys = CatalogueKeys();
  // The size alone would accept a list with one key missing and another doubled. Together with the
  // check below that names are unique it does not: a doubled key brings its name twice, and a
  // missing one leaves the list short.
  EXPECT_EQ(keys.size(), kTextKeyCount);
  std::set<std::string> names;
  for (const TextKey key : keys) {
    const std::string name = TextKeyName(key);
    // insert gives second as false when the set already holds the name.
    EXPECT_TRUE(names.insert(name).second) << name;
    for (const Language language : {Language::English, Language::French}) {
      // A count of 2 takes the plural form of the texts that have one; the others ignore it. A "{"
      // in the result would be a placeholder left unfilled.
      const std::string text = LookupText(key, language, 2);
      EXPECT_NE(text, "") << name;
      EXPECT_EQ(text.find('{'), std::string::npos) << name << ": " << text;
    }
  }
  // The trailing "<" and ">" keep the names of the one and many keys apart. Without them both keys
  // of a pair would be called BALOON_REST_OK, and the uniqueness check above would fail.
  const struct {
    TextKey key;
    const char* name;
  } named[] = {
      {TextKey::IDC_LBL1, "IDC_LBL1"},
      {TextKey::BALOON_REST_OK_ONE, "BALOON_REST_OK<"},
      {TextKey::BALOON_REST_OK_MANY, "BALOON_REST_OK>"},
      {TextKey::BALOON_REST_KO_ONE, "BALOON_REST_KO<"},
      {TextKey::BALOON_REST_KO_MANY, "BALOON_REST_KO>"},
      {TextKey::IDC_BTN_SAVE, "IDC_BTN_SAVE"},
  };
  for (const auto& n : named) EXPECT_STREQ(TextKeyName(n.key), n.name);
}

}  // namespace
