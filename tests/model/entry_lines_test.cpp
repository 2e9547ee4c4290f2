/*
 * Checks how an ActionEntry is written as one script line: an optional condition part that starts
 * with si, then the action with its arguments in parentheses. The expected strings fix the
 * spacing, the argument order and the quoting, which the reader depends on to get the same entry
 * back. EntryLines applies the same writing to a whole list, one line per entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/entry_lines.h"
#include "support/make_condition.h"

namespace selvarune {
namespace {

using testing::MakeCondition;

// The numbers are in the order of the fields, not of the written line: ANIM with 1, 20, 30 is
// written as ANIM(20,30,1,clip.avi).
ActionEntry MakeEntry(ActionKind kind, const char* text = "", std::int16_t n1 = 0, std::int16_t n2 = 0,
                      std::int16_t n3 = 0, std::int16_t n4 = 0, const char* scene = "") {
  ActionEntry entry;
  entry.kind = kind;
  entry.text = text;
  entry.number1 = n1;
  entry.number2 = n2;
  entry.number3 = n3;
  entry.number4 = n4;
  entry.sceneName = scene;
  return entry;
}

TEST(EntryLine, ConditionPartByKind) {
  struct Case {
    ConditionKind kind;
    std::uint16_t parameter;
    const char* test;
    const char* expected;
  };
  // The parameter is written only for Every and Clavier, so the 7 given to ClicGDown vanishes. It
  // is unsigned, so 40000 stays 40000. After a named condition the variable test is joined with
  // et. Always writes no word: without a test there is no condition part at all, and with one two
  // spaces remain after si.
  const Case cases[] = {
      {ConditionKind::Every, 64, "X>3", "si Every(64) et (X>3) Nop()"},
      {ConditionKind::Every, 40000, "", "si Every(40000) Nop()"},
      {ConditionKind::Clavier, 13, "", "si Clavier(13) Nop()"},
      {ConditionKind::ClicGDown, 7, "", "si ClicGDown Nop()"},
      {ConditionKind::ClicG, 0, "", "si ClicG Nop()"},
      {ConditionKind::ClicGUp, 0, "", "si ClicGUp Nop()"},
      {ConditionKind::ClicCDown, 0, "", "si ClicCDown Nop()"},
      {ConditionKind::ClicCUp, 0, "", "si ClicCUp Nop()"},
      {ConditionKind::ClicDDown, 0, "", "si ClicDDown Nop()"},
      {ConditionKind::ClicDUp, 0, "", "si ClicDUp Nop()"},
      {ConditionKind::DblClic, 0, "", "si DblClic Nop()"},
      {ConditionKind::MoveIn, 0, "", "si MoveIn Nop()"},
      {ConditionKind::Move, 0, "", "si Move Nop()"},
      {ConditionKind::MoveOut, 0, "", "si MoveOut Nop()"},
      {ConditionKind::FinWav, 0, "", "si FinWav Nop()"},
      {ConditionKind::FinMid, 0, "", "si FinMid Nop()"},
      {ConditionKind::FinAnim, 0, "a=(b)", "si FinAnim et (a=(b)) Nop()"},
      {ConditionKind::Always, 0, "", "Nop()"},
      {ConditionKind::Always, 0, "X>3", "si  (X>3) Nop()"},
  };
  for (const auto& c : cases) {
    ActionEntry entry;
    entry.condition = MakeCondition(c.kind, c.parameter, c.test);
    EXPECT_EQ(EntryLine(entry), c.expected) << c.expected;
  }
  // An entry with no condition object gives the same line as Always without a test.
  EXPECT_EQ(EntryLine(ActionEntry{}), "Nop()");
}

TEST(EntryLine, ActionPartByKind) {
  struct Case {
    ActionEntry entry;
    const char* expected;
  };
  // Goto keeps its comma even when the text is empty. Exec puts single quotes around a text that
  // holds a comma and double quotes, so that the comma does not split the argument. The comma in
  // x=(3,4) stands inside paired parentheses and needs no quotes.
  Case cases[] = {
      {MakeEntry(ActionKind::Nop), "Nop()"},
      {MakeEntry(ActionKind::End, "", -3), "End(-3)"},
      {MakeEntry(ActionKind::Goto, "", 0, 0, 0, 0, "SCENE2"), "Goto(SCENE2,)"},
      {MakeEntry(ActionKind::Goto, "Reset", 0, 0, 0, 0, "MENU"), "Goto(MENU,Reset)"},
      {MakeEntry(ActionKind::Call, "Reset", 1, 2, 300, -4, "AIDE"), "Call(AIDE,Reset,1,2,300,-4)"},
      {MakeEntry(ActionKind::Return), "Return()"},
      {MakeEntry(ActionKind::Curseur, "", 12), "Curseur(12)"},
      {MakeEntry(ActionKind::ReDefVar, "x=(3,4)"), "ReDefVar(x=(3,4))"},
      {MakeEntry(ActionKind::BMP, "FOND.BMP", 0, 0, 16384), "BMP(0,0,FOND.BMP,16384)"},
      {MakeEntry(ActionKind::BMP, "FOND.BMP", 0, 0, -32768), "BMP(0,0,FOND.BMP,-32768)"},
      {MakeEntry(ActionKind::WAV, "BIENVENUE.WAV", 3), "WAV(BIENVENUE.WAV,3)"},
      {MakeEntry(ActionKind::MID, "", 0), "MID(,0)"},
      {MakeEntry(ActionKind::ANIM, "clip.avi", 1, 20, 30), "ANIM(20,30,1,clip.avi)"},
      {MakeEntry(ActionKind::Exec, "notepad \"a, b\"", 2), "Exec('notepad \"a, b\"',2)"},
      {MakeEntry(ActionKind::Routine, "Flush"), "Routine(Flush)"},
      {MakeEntry(ActionKind::CD, "", 4, 1), "CD(4,1)"},
      {MakeEntry(ActionKind::Print, "", 3), "Print(3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryLine(c.entry), c.expected) << c.expected;
}

TEST(EntryLine, TextWritesTheFontAsFiveArguments) {
  ActionEntry entry = MakeEntry(ActionKind::Text, "Bonjour", 40, 50);
  entry.condition = MakeCondition(ConditionKind::ClicG);
  entry.font = std::make_unique<Font>();
  entry.font->faceName = "Arial";
  entry.font->height = -16;
  entry.font->size = 12;
  entry.font->colour = 255;
  entry.font->style = kFontBold | kFontItalic;
  // After the text come face, height, size, colour and style; bold and italic together make 3, and
  // all four styles below make 15.
  EXPECT_EQ(EntryLine(entry), "si ClicG Text(40,50,Bonjour,Arial,-16,12,255,3)");
  // The colour is written as a signed number, so with the top bit set it comes out as -2147483643.
  entry.font->colour = static_cast<std::int32_t>(0x80000005u);  // a system colour
  entry.font->style = kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut;
  EXPECT_EQ(EntryLine(entry), "si ClicG Text(40,50,Bonjour,Arial,-16,12,-2147483643,15)");
}

TEST(EntryLine, LongLinesAreCutAt255) {
  ActionEntry entry = MakeEntry(ActionKind::ReDefVar, "");
  entry.text = std::string(250, 'a');
  // The name and its parenthesis take 9 characters, the text 250 and the closing parenthesis 1,
  // which makes 260; after the cut 246 of the letters a remain.
  const ShortString line = EntryLine(entry);
  ASSERT_EQ(line.Size(), 255u);
  EXPECT_EQ(line.View().substr(0, 10), "ReDefVar(a");
  EXPECT_EQ(line[254], 'a');  // the closing parenthesis is lost
}

TEST(EntryLines, OneLinePerEntryInOrder) {
  ActionList list;
  list.push_back(std::make_unique<ActionEntry>(MakeEntry(ActionKind::End, "", 0)));
  list.push_back(std::make_unique<ActionEntry>(MakeEntry(ActionKind::Return)));
  // Only the first entry gets a condition, so the second line shows that none is carried over.
  list.front()->condition = MakeCondition(ConditionKind::Clavier, 27);
  const std::vector<ShortString> expected = {"si Clavier(27) End(0)", "Return()"};
  EXPECT_EQ(EntryLines(list), expected);
  EXPECT_TRUE(EntryLines(ActionList{}).empty());
}

}  // namespace
}  // namespace selvarune
