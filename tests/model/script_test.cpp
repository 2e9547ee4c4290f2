#include <gtest/gtest.h>

#include <string>

#include "model/script_writer.h"

namespace selvarune {
namespace {

std::unique_ptr<ActionEntry> Entry(ActionKind kind, const char* text = "", std::int16_t n1 = 0,
                                   const char* scene = "") {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->text = text;
  entry->number1 = n1;
  entry->sceneName = scene;
  return entry;
}

std::unique_ptr<Condition> When(ConditionKind kind, std::uint16_t parameter = 0, const char* test = "") {
  auto condition = std::make_unique<Condition>();
  condition->kind = kind;
  condition->parameter = parameter;
  condition->variableCondition = test;
  return condition;
}

// The example arbo: two scenes, two variables, one global entry.
void BuildExample(Arbo& arbo) {
  arbo.AddVariable("X", "0");
  arbo.AddVariable("NOM$", "Paul");
  auto escape = Entry(ActionKind::End);
  escape->condition = When(ConditionKind::Clavier, 27);
  arbo.globalActions.push_back(std::move(escape));

  Scene& intro = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  auto picture = Entry(ActionKind::BMP, "FOND.BMP");
  picture->number3 = 16384;
  intro.init.push_back(std::move(picture));
  auto later = Entry(ActionKind::Goto, "Reset", 0, "MENU");
  later->condition = When(ConditionKind::Every, 64, "X>3");
  intro.glob.push_back(std::move(later));
  Surface& button = arbo.AppendSurface(intro, arbo.NewSurface());
  auto click = Entry(ActionKind::Goto, "", 0, "MENU");
  click->condition = When(ConditionKind::ClicG);
  button.actions.push_back(std::move(click));

  Scene& menu = arbo.AppendScene(std::make_unique<Scene>("MENU"));
  menu.init.push_back(Entry(ActionKind::WAV, "BIENVENUE.WAV"));
  arbo.startScene = &intro;
}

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
  const std::vector<ShortString> withoutStart = {"[A]", "Term:", "Return()"};
  EXPECT_EQ(WriteScript(arbo), withoutStart);

  arbo.startScene = &scene;
  arbo.width = -1;
  arbo.height = -32768;
  arbo.flags = 65535;
  arbo.title = "Mon, titre";
  EXPECT_EQ(WriteScript(arbo).front(), "DefArbo(-1,-32768,A,Mon, titre,-1)");
}

TEST(WriteScript, SkipsEmptyScenesAndEmptySurfaces) {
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
  const std::vector<ShortString> expected = {"[ZONES]", "Surface:", "DefSurface(-5,1,2,3)", "Nop()", "[SEULE]"};
  EXPECT_EQ(WriteScript(arbo), expected);
}

TEST(WriteScript, LongDefinitionLinesAreCut) {
  Arbo arbo;
  arbo.AddVariable("V$", std::string(250, 'v'));
  const auto lines = WriteScript(arbo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Size(), 255u);
}

}  // namespace
}  // namespace selvarune
