/*
 * Checks the tables that describe the kinds of actions and conditions, and the small views that
 * unpack numbers stored in entries. Keywords must lead back to their kind whatever their case, and
 * ActionText must write the fields in the order the layout gives. The flag views are checked by
 * unpacking a number with Of and packing it again with Word or Number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/entry_kinds.h"
#include "model/entry_lines.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

TEST(EntryKinds, EveryKeywordNamesItsKindInAnyCaseAndNoOther) {
  // One set of capitalised keywords serves both tables, so an action and a condition cannot share
  // a word, nor can two rows of one table differ only by case.
  std::set<std::string> seen;
  for (const ActionLayout& layout : ActionLayouts()) {
    EXPECT_EQ(ActionKindNamed(layout.keyword), layout.kind) << layout.keyword;
    EXPECT_EQ(ActionKindNamed(UpperCaseAscii(layout.keyword).View()), layout.kind) << layout.keyword;
    EXPECT_FALSE(ConditionKindNamed(layout.keyword)) << layout.keyword;
    EXPECT_TRUE(seen.insert(UpperCaseAscii(layout.keyword).Str()).second) << layout.keyword;
  }
  for (const ConditionLayout& layout : ConditionLayouts()) {
    EXPECT_EQ(ConditionKindNamed(layout.keyword), layout.kind) << layout.keyword;
    EXPECT_TRUE(seen.insert(UpperCaseAscii(layout.keyword).Str()).second) << layout.keyword;
  }
  EXPECT_EQ(ConditionKindNamed(""), ConditionKind::Always);
  EXPECT_FALSE(ActionKindNamed("Gotoo"));
  // A value without a row in the table gives null, so callers have to test the result.
  EXPECT_EQ(LayoutOf(static_cast<ActionKind>(16)), nullptr);
}

// The line of each kind lists its fields in the table's order.
TEST(EntryKinds, TheWrittenLineFollowsTheLayout) {
  // Each field holds a different value, so the written line shows which one went where: ANIM puts
  // number2 and number3 before number1.
  ActionEntry entry;
  entry.number1 = 1;
  entry.number2 = 2;
  entry.number3 = 3;
  entry.number4 = 4;
  entry.text = "T";
  entry.sceneName = "S";
  // The Text entry has no font object and is written with the default font values.
  const std::pair<ActionKind, const char*> cases[] = {
      {ActionKind::Call, "Call(S,T,1,2,3,4)"}, {ActionKind::BMP, "BMP(1,2,T,3)"},
      {ActionKind::ANIM, "ANIM(2,3,1,T)"},     {ActionKind::Exec, "Exec(T,1)"},
      {ActionKind::Return, "Return()"},        {ActionKind::Text, "Text(1,2,T,System,-13,10,0,0)"},
  };
  for (const auto& [kind, line] : cases) {
    entry.kind = kind;
    EXPECT_EQ(ActionText(entry), line);
  }
}

TEST(EntryKinds, PackedNumbersReadAsTheirNamedViews) {
  // The low byte 05 is the appearance, the next six bits hold 3 for the disappearance, 0x4000 is
  // refresh and 0x8000 is ignorePalette.
  const PictureFlags picture = PictureFlags::Of(0xC305);
  EXPECT_EQ(picture.appearance, 5);
  EXPECT_EQ(picture.disappearance, 3);
  EXPECT_TRUE(picture.refresh);
  EXPECT_TRUE(picture.ignorePalette);
  EXPECT_EQ(picture.Word(), 0xC305);
  EXPECT_EQ((PictureFlags{2, 7, true, false}.Word()), 7 * 256 + 2 + 16384);
  // Word gives the unsigned value and Number the same bits as a signed 16-bit number, so this flag
  // alone reads as -32768.
  EXPECT_EQ(PictureFlags{.ignorePalette = true}.Number(), static_cast<std::int16_t>(0x8000));
  // Bits no view names are dropped on the way back, never moved into another.
  EXPECT_EQ(PictureFlags::Of(0x3FFF).Word(), 0x3FFF);
  EXPECT_EQ(PictureFlags::Of(0x0000).Word(), 0);

  // The values 0 to 3 cover each combination of the two lowest bits, and both views must give them
  // back unchanged.
  for (std::int16_t number = 0; number < 4; ++number) {
    EXPECT_EQ(PlayFlags::Of(number).Number(), number);
    EXPECT_EQ(PrintFlags::Of(number).Number(), number);
  }
  EXPECT_TRUE(PlayFlags::OnlyWaits(1));
  EXPECT_FALSE(PlayFlags::OnlyWaits(3));
  EXPECT_TRUE(CdFlags::Of(5).looping);
  EXPECT_EQ(ExecShowMode(4), ShowMode::InactiveBehind);
  // Numbers outside the known show modes give no value instead of a nearby mode.
  EXPECT_FALSE(ExecShowMode(5));
  EXPECT_FALSE(ExecShowMode(-1));
}

}  // namespace
}  // namespace selvarune
