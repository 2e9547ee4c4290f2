/*
 * The path of a translation is tested from end to end: texts are collected from an arbo, written
 * as a PO template, read back as a catalog and put into the arbo. The arbo tests parse the same
 * small script, and the replacement tests compare the script written afterwards, so they cover the
 * reader and writer as well. Script texts hold accents as single bytes, whereas PO files and
 * catalogs use UTF-8, and several expectations depend on that conversion.
 */
#include "translate/translation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lint/lint_fixture.h"
#include "model/script_writer.h"
#include "platform/errors.h"
#include "support/fake_paths.h"
#include "translate/po_file.h"
#include "translate/visitor_texts.h"

namespace selvarune {
namespace {

// Each line serves a case: the welcome text stands in both Init and Term, Flush is a routine that
// must not be taken for a message as "Bravo !" is, and the two pictures differ in whether a
// language variant will exist.
const std::string kPiece =
    "DefArbo(640,480,A,Mon jeu,1)\n"
    "[A]\n"
    "Init:\n"
    "BMP(0,0,IMAGES\\TITRE.BMP,0)\n"
    "BMP(0,0,FOND.BMP,0)\n"
    "Text(10,10,Bienvenue \xE0 tous,Arial,-16,12,0,0)\n"
    "Text(10,40,Score : [S],Arial,-16,12,0,0)\n"
    "Routine(Flush)\n"
    "Routine(Bravo !)\n"
    "Routine(ShowMemo(0,0,100,100,AIDE.TXT))\n"
    "Term:\n"
    "Text(10,10,Bienvenue \xE0 tous,Arial,-16,12,0,0)\n";

std::string TextsOf(const Arbo& arbo) {
  std::string texts;
  for (const VisitorText& text : VisitorTexts(arbo)) texts += text.text + "|";
  return texts;
}

TEST(VisitorTexts, AreTheTextsMessagesAndTitleOnceEachWithEveryPlace) {
  Arbo arbo;
  testing::ReadScriptText(arbo, kPiece);
  // The title comes first, in the upper case the reader gives it, and the repeated welcome text is
  // listed once.
  EXPECT_EQ(TextsOf(arbo), "MON JEU|Bienvenue \xE0 tous|Score : [S]|Bravo !|");
  const std::vector<VisitorText> texts = VisitorTexts(arbo);
  ASSERT_EQ(texts[1].places.size(), 2u);
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the "e"
  // would be read as part of \xE9.
  EXPECT_EQ(texts[1].places[1],
            "Texte, A - Term, entr\xE9"
            "e 1");
  EXPECT_EQ(texts[3].places[0].substr(0, 8), "Message,");
}

TEST(PoFile, TheTemplateReadsBackAndTranslatorsFilesAreReadAsGettextReadsThem) {
  std::ostringstream pot;
  WritePoTemplate(pot, {{"Dit \"oui\" \\ non", {"Texte"}}, {"\xE9t\xE9", {"Texte"}}}, "JEU");
  EXPECT_NE(pot.str().find("msgid \"Dit \\\"oui\\\" \\\\ non\"\nmsgstr \"\""), std::string::npos);
  EXPECT_NE(pot.str().find("msgid \"été\""), std::string::npos);

  const PoCatalog catalog = ReadPoCatalog(
      "msgid \"\"\nmsgstr \"\"\n\"Language: en\\n\"\n\n"
      "#. a place\nmsgid \"Dit \\\"oui\\\" \\\\ non\"\nmsgstr \"Says \"\n\"\\\"yes\\\"\"\n\n"
      "#, fuzzy\nmsgid \"été\"\nmsgstr \"summer\"\n\n"
      "msgid \"vide\"\nmsgstr \"\"\n\n"
      "msgid \"pomme\"\nmsgid_plural \"pommes\"\nmsgstr[0] \"apple\"\nmsgstr[1] \"apples\"\n\n"
      "#~ msgid \"ancien\"\n#~ msgstr \"old\"\n");
  EXPECT_EQ(catalog.language, "en");
  // Only two entries survive: the fuzzy, the empty and the obsolete (#~) ones are dropped, and a
  // plural entry gives its msgstr[0]. The header, whose msgid is empty, supplies the language and
  // is not a translation.
  const std::map<std::string, std::string> expected{{"Dit \"oui\" \\ non", "Says \"yes\""}, {"pomme", "apple"}};
  EXPECT_EQ(catalog.translated, expected);

  // In order: an unclosed quote, a stray line, a msgstr without its msgid, a msgid continued but
  // never answered, a msgid alone, and an unknown escape.
  for (const char* broken : {"msgid \"a\"\nmsgstr \"b\n", "msgid \"a\"\nmsgstr \"b\"\nbonjour\n", "msgstr \"b\"\n",
                             "msgid \"a\"\n\"suite\"\n", "msgid \"a\"\n", "msgid \"a\\q\"\nmsgstr \"\"\n"}) {
    EXPECT_THROW(ReadPoCatalog(broken), ArboError) << broken;
  }
  try {
    ReadPoCatalog("msgid \"a\"\nmsgstr \"b\"\n\nbonjour\n");
  } catch (const ArboError& error) {
    EXPECT_NE(error.Text().find("ligne 4"), std::string::npos) << error.Text();
  }
}

// Keys must match the collected texts once these are in UTF-8. The title is looked up as "MON
// JEU", since reading the script upper-cases it.
PoCatalog English() {
  PoCatalog catalog;
  catalog.translated = {{"Mon jeu", "My game"},
                        {"MON JEU", "My game"},
                        {"Bienvenue à tous", "Welcome, everyone"},
                        {"Score : [S]", "Score: [S]"},
                        {"Bravo !", "Well done!"}};
  return catalog;
}

TEST(TranslateArbo, ReplacesTextsMessagesTitleAndTheFilesThatHaveALanguageVariant) {
  Arbo arbo;
  testing::ReadScriptText(arbo, kPiece);
  testing::FakePaths paths;
  paths.existing = {"IMAGES\\en\\TITRE.BMP", "en\\AIDE.TXT"};  // FOND.BMP has no English variant
  const TranslationOutcome outcome = TranslateArbo(arbo, English(), "en", paths);
  EXPECT_TRUE(outcome.refused.empty());
  EXPECT_EQ(outcome.translated, 5);  // the title, two Welcome, Score, Well done
  EXPECT_TRUE(outcome.untranslated.empty());
  EXPECT_EQ(outcome.variants.size(), 2u);
  std::string script;
  for (const ShortString& line : WriteScript(arbo)) script += line.Str() + "\n";
  // The title is written in capitals although the catalog says "My game", and the welcome gains
  // quotes because its comma would otherwise separate two arguments.
  for (const char* line : {"DefArbo(640,480,A,MY GAME,1)", "BMP(0,0,IMAGES\\en\\TITRE.BMP,0)", "BMP(0,0,FOND.BMP,0)",
                           "Text(10,10,\"Welcome, everyone\",Arial,-16,12,0,0)", "Text(10,40,Score: [S],Arial",
                           "Routine(Flush)", "Routine(Well done!)", "Routine(ShowMemo(0,0,100,100,en\\AIDE.TXT))"}) {
    EXPECT_NE(script.find(line), std::string::npos) << line << "\n" << script;
  }
}

TEST(TranslateArbo, RefusesWhatAnArboCannotHoldAndThenChangesNothing) {
  // The first text has characters the arbo's single-byte encoding lacks; the second is too long at
  // 300 bytes.
  for (const std::string& bad : {std::string("Bienvenue ✓ Ω"), std::string(300, 'x')}) {
    Arbo arbo;
    testing::ReadScriptText(arbo, kPiece);
    const std::vector<ShortString> before = WriteScript(arbo);
    PoCatalog catalog = English();
    catalog.translated["Bienvenue à tous"] = bad;
    testing::FakePaths paths;
    paths.existing = {"IMAGES\\en\\TITRE.BMP"};
    const TranslationOutcome outcome = TranslateArbo(arbo, catalog, "en", paths);
    // One refusal is expected although the text stands in two places.
    ASSERT_EQ(outcome.refused.size(), 1u);
    // The first text is only 16 bytes in UTF-8, so a size above 100 picks out the long one and its
    // message.
    EXPECT_NE(outcome.refused[0].find(bad.size() > 100 ? "trop long" : "✓ Ω"), std::string::npos) << outcome.refused[0];
    // The other translations and the TITRE.BMP variant were usable, so an unchanged script shows
    // that one refusal holds back everything.
    EXPECT_EQ(WriteScript(arbo), before);
  }
}

// The tag becomes a folder within a file's path, as in IMAGES\en\TITRE.BMP, so separators and ".."
// must be refused. The last tag has only letters and fails by its length of 28.
TEST(TranslateArbo, LanguageTagsAreFolderNamesAndNothingElse) {
  for (const char* tag : {"en", "pt_BR", "sr-Latn", "ca@valencia"}) EXPECT_TRUE(IsLanguageTag(tag)) << tag;
  for (const char* tag : {"", "..", "en/../x", "en\\x", "a b", "averyveryverylonglanguagetag"})
    EXPECT_FALSE(IsLanguageTag(tag)) << tag;
}

}  // namespace
}  // namespace selvarune
