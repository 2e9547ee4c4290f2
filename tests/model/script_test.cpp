/*
 * Pins down both directions between an Arbo and its script: WriteScript turns the model into
 * lines, ReadScript fills a model from lines. kExampleLines joins the two, as the expected output
 * for the arbo of BuildExample and as input to the first reading test. Several writer tests
 * compare the whole list of lines, so a change of order or spacing shows at once. The reading
 * tests share a fixture whose arbo and recorded message boxes last from one Read to the next
 * within a test, so a second Read also shows what becomes of the first one's content.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/entry_lines.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "support/fake_platform.h"
#include "support/make_condition.h"
#include "support/random_arbo.h"

namespace selvarune {
namespace {

using testing::MakeCondition;

// Sets four fields and leaves the rest, such as condition, font and number3, as ActionEntry makes
// them. Tests fill those in on the returned entry before moving it into a list. The text comes
// before the scene here, while a Goto line shows the scene first: text "Reset" and scene "MENU"
// give Goto(MENU,Reset).
std::unique_ptr<ActionEntry> Entry(ActionKind kind, const char* text = "", std::int16_t n1 = 0,
                                   const char* scene = "") {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->text = text;
  entry->number1 = n1;
  entry->sceneName = scene;
  return entry;
}

// The example arbo: two scenes, two variables, one global entry.
void BuildExample(Arbo& arbo) {
  arbo.AddVariable("X", "0");
  arbo.AddVariable("NOM$", "Paul");
  // It belongs to no scene, so its line must come before the first scene header, where the reader
  // still collects global entries.
  auto escape = Entry(ActionKind::End);
  escape->condition = MakeCondition(ConditionKind::Clavier, 27);
  arbo.globalActions.push_back(std::move(escape));

  Scene& intro = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  auto picture = Entry(ActionKind::BMP, "FOND.BMP");
  picture->number3 = 16384;
  intro.init.push_back(std::move(picture));
  auto later = Entry(ActionKind::Goto, "Reset", 0, "MENU");
  // The third argument is an expression that must hold as well; the line shows it as "et (X>3)"
  // after Every(64).
  later->condition = MakeCondition(ConditionKind::Every, 64, "X>3");
  intro.glob.push_back(std::move(later));
  // The rectangle is left as NewSurface gives it, a third of the arbo's size and twice that third:
  // 640 / 3 is 213 and 480 / 3 is 160, hence DefSurface(213,160,426,320).
  Surface& button = arbo.AppendSurface(intro, arbo.NewSurface());
  auto click = Entry(ActionKind::Goto, "", 0, "MENU");
  click->condition = MakeCondition(ConditionKind::ClicG);
  button.actions.push_back(std::move(click));

  Scene& menu = arbo.AppendScene(std::make_unique<Scene>("MENU"));
  menu.init.push_back(Entry(ActionKind::WAV, "BIENVENUE.WAV"));
  // The reference to INTRO is still good after MENU was appended, because the scene list holds
  // pointers and its growth moves no Scene.
  arbo.startScene = &intro;
}

// The order is part of the format: settings, variables, global entries, then scene by scene its
// header, sections and surfaces. A section without entries gets no heading, which is why INTRO
// shows no Term. The size, the title Selvarune and the flags 5 are an Arbo's defaults, since
// BuildExample sets none of them.
const std::vector<ShortString> kExampleLines = {
    "DefArbo(640,480,INTRO,Selvarune,5)",
    "DefVar(X=0)",
    "DefVar(NOM$=Paul)",
    "si Clavier(27) End(0)",
    "[INTRO]",
    "Init:",
    "BMP(0,0,FOND.BMP,16384)",
    "Glob:",
    "si Every(64) et (X>3) Goto(MENU,Reset)",
    "Surface:",
    "DefSurface(213,160,426,320)",
    "si ClicG Goto(MENU,)",
    "[MENU]",
    "Init:",
    "WAV(BIENVENUE.WAV,0)",
};

TEST(WriteScript, TheExampleArbo) {
  Arbo arbo;
  BuildExample(arbo);
  EXPECT_EQ(WriteScript(arbo), kExampleLines);
}

TEST(WriteScript, EmptyArboGivesNoLines) {
  Arbo arbo;
  EXPECT_TRUE(WriteScript(arbo).empty());
}

TEST(WriteScript, SettingsOnlyWithAStartScene) {
  Arbo arbo;
  arbo.width = 800;
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("A"));
  scene.term.push_back(Entry(ActionKind::Return));
  // The width of 800 leaves no trace: without a start scene there is no DefArbo line to carry it.
  const std::vector<ShortString> withoutStart = {"[A]", "Term:", "Return()"};
  EXPECT_EQ(WriteScript(arbo), withoutStart);

  arbo.startScene = &scene;
  arbo.width = -1;
  arbo.height = -32768;
  // The flags come out as a signed 16-bit number, so 65535 is written as 65535 - 65536 = -1.
  arbo.flags = 65535;
  arbo.title = "Mon, titre";
  // A title that would not read back is quoted.
  EXPECT_EQ(WriteScript(arbo).front(), "DefArbo(-1,-32768,A,\"Mon, titre\",-1)");
}

// An empty scene still gives its header, and a surface without actions still gives its two lines.
// Leaving either out would lose it on the next read and shift the surfaces after it.
TEST(WriteScript, WritesEmptyScenesAndEmptySurfacesInTheirPlace) {
  Arbo arbo;
  arbo.AppendScene(std::make_unique<Scene>("VIDE"));
  Scene& zones = arbo.AppendScene(std::make_unique<Scene>("ZONES"));
  arbo.AppendSurface(zones, arbo.NewSurface());
  Surface& second = arbo.AppendSurface(zones, arbo.NewSurface());
  second.x1 = -5;
  second.y1 = 1;
  second.x2 = 2;
  second.y2 = 3;
  second.actions.push_back(Entry(ActionKind::Nop));
  Scene& onlyEmpty = arbo.AppendScene(std::make_unique<Scene>("SEULE"));
  arbo.AppendSurface(onlyEmpty, arbo.NewSurface());
  const std::vector<ShortString> expected = {
      "[VIDE]", "[ZONES]", "Surface:", "DefSurface(213,160,426,320)", "Surface:", "DefSurface(-5,1,2,3)",
      "Nop()",  "[SEULE]", "Surface:", "DefSurface(213,160,426,320)"};
  EXPECT_EQ(WriteScript(arbo), expected);
}

TEST(WriteScript, LongDefinitionLinesAreCut) {
  Arbo arbo;
  // "DefVar(V$=" takes 10 characters, the value 250 and the closing parenthesis 1, which makes
  // 261. The cut at 255 therefore drops the parenthesis and the end of the value.
  arbo.AddVariable("V$", std::string(250, 'v'));
  const auto lines = WriteScript(arbo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Size(), 255u);
}

// The services are built from the three fakes, so the fakes must be declared before them: members
// are initialised in the order of declaration. The boxes are not emptied between two calls of
// Read, so Messages gives the texts of all the reads of a test so far.
class ReadScriptTest : public ::testing::Test {
 protected:
  void Read(const std::vector<ShortString>& lines) { ReadScript(arbo, lines, services); }
  std::vector<std::string> Messages() const { return boxes.Texts(); }

  Arbo arbo;
  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  ModelServices services{boxes, application, fonts, 96};
};

// The byte E9 is the accented e of Windows-1252. The escape ends there because the p after it is
// no hexadecimal digit.
const std::string kStartMessage = "Erreur scene de d\xE9part:Aucune ou mauvais nom";

TEST_F(ReadScriptTest, TheExampleReadsBackAndWritesTheSameLines) {
  // This variable must be gone after the read: the count of 2 below covers just the two that the
  // script defines.
  arbo.AddVariable("OLD", "1");
  Read(kExampleLines);
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_EQ(arbo.scenes.size(), 2u);
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  EXPECT_EQ(arbo.title, "SELVARUNE");
  ASSERT_EQ(arbo.variables.size(), 2u);
  EXPECT_EQ(arbo.variables[1]->name, "NOM$");
  EXPECT_EQ(arbo.variables[1]->currentValue, "Paul");
  ASSERT_EQ(arbo.scenes[0]->surfaces.size(), 1u);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x2, 426);
  auto expected = kExampleLines;
  // The reader puts the title in capitals, so the first line is the one that differs from what was
  // read.
  expected[0] = "DefArbo(640,480,INTRO,SELVARUNE,5)";
  EXPECT_EQ(WriteScript(arbo), expected);
}

TEST_F(ReadScriptTest, EmptyScriptKeepsTheSettings) {
  arbo.width = 800;
  arbo.height = 600;
  arbo.title = "Demo";
  arbo.flags = 6;
  arbo.AppendScene(std::make_unique<Scene>("OLD"));
  // Reading no lines still clears the old scenes, but it raises no message about the start scene,
  // as there is no scene to start from.
  Read({});
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_TRUE(boxes.shown.empty());
  // Now there is a scene but no DefArbo line to name the start. The settings stay as they were,
  // the start scene is null and the message appears.
  Read({"[A]", "Init:", "Nop()"});
  EXPECT_EQ(arbo.width, 800);
  EXPECT_EQ(arbo.height, 600);
  EXPECT_EQ(arbo.title, "Demo");
  EXPECT_EQ(arbo.flags, 6);
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_EQ(Messages(), std::vector<std::string>{kStartMessage});
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::Ok);
}

// Shows how loosely headings are matched and how strictly other lines are. Case and spaces do not
// matter in a heading, so "init :" and "T E R M :" both open their section. "Init:Nop()" is
// neither a heading nor an entry, and a leading tab is not trimmed as spaces are, so both lines
// add nothing. A scene header changes the scene but not the section in force.
TEST_F(ReadScriptTest, SectionsHeadersCommentsAndTabs) {
  Read({
      "# a comment",
      "   ",
      "Nop()",
      "[ Intro ]",
      "Return()",  // still the global section
      "init :",
      "End(1)",
      "Init:Nop()",
      "\tEnd(2)",
      "T E R M :",
      "End(3)",
      "GLOB:",
      "End(4)",
      "[menu]",
      "End(5)",  // the section in force: the previous scene's Glob
      "  DefArbo( 320 , 200 , menu , Mon titre , 70000 )  ",
  });
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_EQ(arbo.scenes.size(), 2u);
  // The spaces inside the brackets are part of the name; it is put in capitals but not trimmed.
  EXPECT_EQ(arbo.scenes[0]->name, " INTRO ");
  EXPECT_EQ(arbo.scenes[1]->name, "MENU");
  // DefArbo stands last here and first in other tests, so the start scene can be named before or
  // after the scenes exist.
  EXPECT_EQ(arbo.startScene, arbo.scenes[1].get());
  EXPECT_EQ(EntryLines(arbo.globalActions), (std::vector<ShortString>{"Nop()", "Return()"}));
  EXPECT_EQ(EntryLines(arbo.scenes[0]->init), std::vector<ShortString>{"End(1)"});
  EXPECT_EQ(EntryLines(arbo.scenes[0]->term), std::vector<ShortString>{"End(3)"});
  EXPECT_EQ(EntryLines(arbo.scenes[0]->glob), (std::vector<ShortString>{"End(4)"}));
  EXPECT_EQ(EntryLines(arbo.scenes[1]->glob), std::vector<ShortString>{"End(5)"});
  EXPECT_EQ(arbo.width, 320);
  EXPECT_EQ(arbo.height, 200);
  EXPECT_EQ(arbo.title, "MON TITRE");
  // Numbers too large for 16 bits wrap: 70000 - 65536 = 4464.
  EXPECT_EQ(arbo.flags, 4464);
}

// An empty or unreadable size gives 640 by 480, while empty flags give 0 and not the 5 of a new
// Arbo. In the second script the title splits at its comma: "Mon" is the fourth argument, " titre"
// the fifth, which is no number and so gives flags 0, and the 5 comes too late to be read.
TEST_F(ReadScriptTest, DefArboDefaultsAndCommas) {
  Read({"DefArbo(,x,a,b,)", "[A]"});
  EXPECT_EQ(arbo.width, 640);
  EXPECT_EQ(arbo.height, 480);
  EXPECT_EQ(arbo.flags, 0);
  EXPECT_EQ(arbo.title, "B");
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  // A comma in the title shifts the flags.
  Read({"DefArbo(640,480,A,Mon, titre,5)", "[A]"});
  EXPECT_EQ(arbo.title, "MON");
  EXPECT_EQ(arbo.flags, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReadScriptTest, StartSceneIsTheLastOfItsNameAndTheMessageComesOnce) {
  Read({"DefArbo(640,480,a,T,5)", "[A]", "[B]", "[A]"});
  ASSERT_EQ(arbo.scenes.size(), 3u);
  EXPECT_EQ(arbo.startScene, arbo.scenes[2].get());
  // The two lookups differ on duplicate names: FindScene gives the first scene called A, the start
  // scene is the last.
  EXPECT_EQ(arbo.FindScene("A"), arbo.scenes[0].get());
  Read({"DefArbo(640,480,NONE,T,5)", "[A]", "[B]"});
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_EQ(Messages(), std::vector<std::string>{kStartMessage});
}

// Six lines give five variables, since DefVar(X) has no equals sign and defines nothing. Names
// keep their case and are cut at ten characters. An unquoted value ends at a comma, and just the
// first equals sign separates, so a=b=c gives a the value "b=c".
TEST_F(ReadScriptTest, Variables) {
  Read({"DefVar(X = 3)", "DefVar(X)", "DefVar(MESSAGE$=Bonjour, monde)", "DefVar(COMPTEUR_TOTAL=1)", "defvar(a=b=c)",
        "DefVar(Nom$=  )"});
  ASSERT_EQ(arbo.variables.size(), 5u);
  const std::pair<const char*, const char*> expected[] = {
      {"X", "3"}, {"MESSAGE$", "Bonjour"}, {"COMPTEUR_T", "1"}, {"a", "b=c"}, {"Nom$", ""}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(arbo.variables[i]->name, expected[i].first);
    EXPECT_EQ(arbo.variables[i]->initialValue, expected[i].second);
    EXPECT_EQ(arbo.variables[i]->currentValue, expected[i].second);
  }
}

TEST_F(ReadScriptTest, Surfaces) {
  Read({
      "DefSurface(1,2,3,4)",  // no surface yet: ignored
      "Surface:",             // no scene yet: the section's entries are dropped
      "Nop()",
      "DefArbo(800,600,A,T,5)",
      "[A]",
      "Surface:",
      "Nop()",
      "Surface:",
      "DefSurface(5,5)",
      "Surface:",
      "DefSurface(,,,)",
      "[B]",
      "DefSurface(-1,70000,3,4)",  // still the last surface of A
      "Return()",
  });
  EXPECT_TRUE(arbo.globalActions.empty());
  ASSERT_EQ(arbo.scenes.size(), 2u);
  const auto& surfaces = arbo.scenes[0]->surfaces;
  ASSERT_EQ(surfaces.size(), 3u);
  EXPECT_TRUE(arbo.scenes[1]->surfaces.empty());
  // The first surface has no DefSurface and keeps its thirds of 800 by 600. In the second,
  // DefSurface(5,5) repeats its last argument for the missing ones. The third is defined twice and
  // the later line wins, with 70000 wrapping to 4464.
  const std::array<std::int16_t, 4> edges[] = {{266, 200, 532, 400}, {5, 5, 5, 5}, {-1, 4464, 3, 4}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((std::array<std::int16_t, 4>{surfaces[i]->x1, surfaces[i]->y1, surfaces[i]->x2, surfaces[i]->y2}),
              edges[i])
        << i;
  }
  EXPECT_EQ(EntryLines(surfaces[0]->actions), std::vector<ShortString>{"Nop()"});
  EXPECT_EQ(EntryLines(surfaces[2]->actions), std::vector<ShortString>{"Return()"});
  // Empty edges do not fall back on the thirds of the arbo's size: they become 10,10,20,20.
  Read({"[A]", "Surface:", "DefSurface(,,,)"});
  EXPECT_EQ((std::array<std::int16_t, 4>{arbo.scenes[0]->surfaces[0]->x1, arbo.scenes[0]->surfaces[0]->y1,
                                         arbo.scenes[0]->surfaces[0]->x2, arbo.scenes[0]->surfaces[0]->y2}),
            (std::array<std::int16_t, 4>{10, 10, 20, 20}));
}

// Entries of a scene section are dropped while there is no scene; they must not end up among the
// global actions.
TEST_F(ReadScriptTest, SceneSectionsBeforeAnySceneTouchNothing) {
  Read({"Init:", "Nop()", "Term:", "Nop()", "Glob:", "Nop()", "Surface:", "Nop()", "DefSurface(1,1,1,1)"});
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_TRUE(arbo.globalActions.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

// The word after "si" has to be a condition. DefVar is not one, so that line is reported and must
// not define X either.
TEST_F(ReadScriptTest, UnknownConditionIsReportedAndTheLineIgnored) {
  Read({"DefArbo(640,480,A,T,5)", "[A]", "Init:", "si Clik Nop()", "si DefVar(X=1)", "Nop()"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Condition inconnue:CLIK", "Condition inconnue:DEFVAR"}));
  EXPECT_TRUE(arbo.variables.empty());
  EXPECT_EQ(EntryLines(arbo.scenes[0]->init), std::vector<ShortString>{"Nop()"});
}

}  // namespace
}  // namespace selvarune

namespace selvarune {
namespace {

// Texts, scenes and surfaces that used to change or vanish on a save and an
// open: each is written so that it comes back.
TEST_F(ReadScriptTest, WhatUsedToBeLostComesBack) {
  Scene& start = arbo.AppendScene(std::make_unique<Scene>("D\xC9PART"));  // an empty start scene
  arbo.startScene = &start;
  arbo.title = "MON, TITRE (1)";
  // The width must be set before NewSurface is called, which takes its edges from it: 800 / 3 is
  // 266, twice that is 532, and the height stays 480. The first zone then changes just x1, hence
  // DefSurface(7,160,532,320).
  arbo.width = 800;
  arbo.AddVariable("MESSAGE$", "Bonjour, monde");
  Scene& zones = arbo.AppendScene(std::make_unique<Scene>("ZONES"));
  arbo.AppendSurface(zones, arbo.NewSurface()).x1 = 7;  // a zone not yet given an action
  Surface& second = arbo.AppendSurface(zones, arbo.NewSurface());
  auto text = Entry(ActionKind::Text, "Bonjour, monsieur");
  text->font = std::make_unique<Font>();
  text->font->faceName = "Arial";
  text->font->SetSize(12);
  second.actions.push_back(std::move(text));
  // The next entries each hold something that would end or split an argument: a comma, an opening
  // or a closing parenthesis, or spaces at the ends that trimming would take away.
  zones.init.push_back(Entry(ActionKind::Exec, "prog a,b", 1));
  zones.init.push_back(Entry(ActionKind::WAV, "(son.wav", 0));
  zones.init.push_back(Entry(ActionKind::WAV, "son).wav", 0));
  zones.init.push_back(Entry(ActionKind::ReDefVar, "A$=l'un+\"x\""));
  zones.init.push_back(Entry(ActionKind::Text, " indent\xE9 "));
  zones.init.back()->font = std::make_unique<Font>();
  zones.init.push_back(Entry(ActionKind::Goto, "OU Nop(", 0, "A,B"));
  const std::vector<ShortString> expected = {
      "DefArbo(800,480,D\xC9PART,\"MON, TITRE (1)\",5)",
      "DefVar(\"MESSAGE$=Bonjour, monde\")",
      "[D\xC9PART]",
      "[ZONES]",
      "Init:",
      "Exec(\"prog a,b\",1)",
      "WAV(\"(son.wav\",0)",
      "WAV(\"son).wav\",0)",
      "ReDefVar(A$=l'un+\"x\")",  // holds both quotes but needs none: as it stands
      "Text(0,0,\" indent\xE9 \",System,-13,10,0,0)",
      "Goto(\"A,B\",\"OU Nop(\")",
      "Surface:",
      "DefSurface(7,160,532,320)",
      "Surface:",
      "DefSurface(266,160,532,320)",
      "Text(0,0,\"Bonjour, monsieur\",Arial,-16,12,0,0)",
  };
  const std::vector<ShortString> lines = WriteScript(arbo);
  EXPECT_EQ(lines, expected);
  // A fresh Arbo is filled, so nothing of the one that was written can make the comparison
  // succeed.
  Arbo opened;
  ReadScript(opened, lines, services);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(testing::Describe(opened), testing::Describe(arbo));
  ASSERT_EQ(opened.scenes.size(), 2u);
  EXPECT_EQ(opened.startScene, opened.scenes[0].get());
  EXPECT_EQ(opened.scenes[1]->surfaces.size(), 2u);
}

}  // namespace
}  // namespace selvarune
