/*
 * Checks how one line of a script becomes a chain of entries, and that two readers agree on it.
 * ReadEntryLine reads an optional condition, then one action after another; most checks write the
 * result back with EntryLine and compare text. Only an unknown condition shows a box; other
 * unreadable input gives fewer entries or none, in silence. The later tests set the one-pass
 * AppendPlainEntryLine against AppendAnyEntryLine: the first may refuse a line, but must then add
 * nothing, and when it takes a line both chains must be equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/entry_lines.h"
#include "model/entry_reader.h"
#include "model/plain_entry_line.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

using testing::FakeApplication;
using testing::FakeFontCatalog;
using testing::FakeMessageBoxes;

class ReadEntryLineTest : public ::testing::Test {
 protected:
  // Passes services as it stands at the call, so a test can change pixelsPerInch between two
  // reads.
  EntryChain Read(std::string_view line) { return ReadEntryLine(line, services); }
  // The chain as the lines it writes, joined by " | ".
  std::string Lines(std::string_view line) {
    // Comparing written lines checks the kind, the fields and the condition in one go. It hides
    // what the writer leaves out, such as an Always without a test.
    std::string out;
    for (const auto& entry : Read(line)) {
      if (!out.empty()) out += " | ";
      out += EntryLine(*entry).Str();
    }
    return out;
  }

  FakeMessageBoxes boxes;
  FakeApplication application;
  FakeFontCatalog fonts;
  // Declared after the three fakes because it is built from them and members are initialised in
  // the order of declaration. The last value is the display's pixels per inch, used for font
  // heights.
  ModelServices services{boxes, application, fonts, 96};
};

TEST_F(ReadEntryLineTest, ConditionsTestsAndActions) {
  struct Case {
    const char* line;
    const char* expected;  // the lines of the entries read, "" for none
  };
  // Numbers keep their low 16 bits: 70000 becomes 70000 - 65536 = 4464, and 65535 or $FFFF becomes
  // -1 in a signed field. Text that is no number reads as 0, though a negative Every refuses the
  // whole line. Reading stops at the first unknown action and keeps what came before, so Goto(A,)
  // Bidule(3) gives only the Goto. A test after the keyword needs "et" only when written back, and
  // its parentheses must pair.
  const Case cases[] = {
      {"si clicg goto(SCENE2,)", "si ClicG Goto(SCENE2,)"},
      {"si ClicG goto(intro,)", "si ClicG Goto(intro,)"},
      {"SI   CLICGDOWN   Nop ( )", "si ClicGDown Nop()"},
      {"si (X>3) Nop()", "si  (X>3) Nop()"},
      {"si  (X>3) Nop()", "si  (X>3) Nop()"},
      {"si ClicG (X>3) Nop()", "si ClicG et (X>3) Nop()"},
      {"si ClicG et ( (a>(b)) ) Nop()", "si ClicG et ((a>(b))) Nop()"},
      {"si ClicG et X>3 Nop()", ""},
      {"si ClicG et (X>3 Nop()", ""},
      {"si ClicG et", ""},
      {"si Every() Nop()", "si Every(0) Nop()"},
      {"si Every( 64 ) et (X>3) Goto(MENU,Reset)", "si Every(64) et (X>3) Goto(MENU,Reset)"},
      {"si Every(-5) Nop()", ""},
      {"si Every(12a) Nop()", "si Every(0) Nop()"},
      {"si Every 64 Nop()", ""},
      {"si Clavier(70000) End(0)", "si Clavier(4464) End(0)"},
      {"si Clavier(13 End(0)", ""},
      {"si ClicG Goto(A,) OU Goto(B,)", "si ClicG Goto(A,) | Goto(B,)"},
      {"si ClicG Goto(A,) Goto(B,)", "si ClicG Goto(A,) | Goto(B,)"},
      {"si ClicG Goto(A,) Bidule(3)", "si ClicG Goto(A,)"},
      {"si ClicG Bidule(3)", ""},
      {"si ClicG", ""},
      {"si ClicG OU OU Return()", "si ClicG Return()"},
      {"Goto(A) OU Nop()", "Goto(A,\"OU Nop(\") | Nop()"},  // written back quoted: its "(" does not pair
      {"Goto(SCENE2)", "Goto(SCENE2,SCENE2)"},
      {"End()", "End(0)"},
      {"End(x)", "End(0)"},
      {"End($FFFF)", "End(-1)"},
      {"End(70000)", "End(4464)"},
      {"BMP(0,0,FOND.BMP,-32768)", "BMP(0,0,FOND.BMP,-32768)"},
      {"BMP(0,0,FOND.BMP,65535)", "BMP(0,0,FOND.BMP,-1)"},
      {"ReDefVar(x=(1,2)) Nop()", "ReDefVar(x=(1,2)) | Nop()"},
      {"Routine(ShowMemo(C:\\CONFIG.SYS,0,0,250,30))", "Routine(ShowMemo(C:\\CONFIG.SYS,0,0,250,30))"},
      {"Exec(notepad, 2)", "Exec(notepad,2)"},
      {"Exec(a, b, 2)", "Exec(a,0)"},
      {"Nop", "Nop()"},
      {"", ""},
      {"\tNop()", ""},
      {"si Always Nop()", "Nop()"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.line), c.expected) << c.line;
  // The refused lines above gave no entries, but none of them was reported.
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReadEntryLineTest, ConditionOnTheFirstEntryOnly) {
  // The condition is stored on the first entry of the chain alone; the Goto after OU has a null
  // one, so the entries must stay together to keep their meaning.
  const auto chain = Read("si Every(64) et (X>3) Goto(A,) OU Goto(B,)");
  ASSERT_EQ(chain.size(), 2u);
  ASSERT_TRUE(chain[0]->condition);
  EXPECT_EQ(chain[0]->condition->kind, ConditionKind::Every);
  EXPECT_EQ(chain[0]->condition->parameter, 64);
  EXPECT_EQ(chain[0]->condition->variableCondition, "X>3");
  EXPECT_FALSE(chain[1]->condition);

  // A written Always does create a condition object, although EntryLine does not show it, while a
  // line without "si" leaves the pointer null.
  const auto always = Read("si Always Nop()");
  ASSERT_EQ(always.size(), 1u);
  ASSERT_TRUE(always[0]->condition);
  EXPECT_EQ(always[0]->condition->kind, ConditionKind::Always);
  EXPECT_FALSE(Read("Nop()")[0]->condition);
}

TEST_F(ReadEntryLineTest, UnknownConditionIsReported) {
  // Set after services was built and still found in the caption: services refers to the fakes and
  // holds no copies.
  application.title = "Mon arbo";
  EXPECT_TRUE(Read("si Clik Nop()").empty());
  EXPECT_TRUE(Read("si ClicGauche_2 Nop()").empty());
  // The whole word must match: clicgdown followed by one more letter is unknown, not ClicGDown
  // with something left over.
  EXPECT_TRUE(Read("si clicgdownx Nop()").empty());
  ASSERT_EQ(boxes.shown.size(), 3u);
  // The message gives the name in capitals, however the script spelt it.
  EXPECT_EQ(boxes.shown[0].text, "Condition inconnue:CLIK");
  EXPECT_EQ(boxes.shown[1].text, "Condition inconnue:CLICGAUCHE_2");
  EXPECT_EQ(boxes.shown[2].text, "Condition inconnue:CLICGDOWNX");
  EXPECT_EQ(boxes.shown[0].caption, "Mon arbo");
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Error);
}

TEST_F(ReadEntryLineTest, TextFont) {
  // The parentheses inside the message pair up, so they do not end the argument list.
  auto chain = Read("Text(40,50,Bonjour (\xE0 tous),Arial,-16,12,255,3)");
  ASSERT_EQ(chain.size(), 1u);
  const ActionEntry& text = *chain[0];
  EXPECT_EQ(text.number1, 40);
  EXPECT_EQ(text.number2, 50);
  EXPECT_EQ(text.text, "Bonjour (\xE0 tous)");
  ASSERT_TRUE(text.font);
  EXPECT_EQ(text.font->faceName, "Arial");
  EXPECT_EQ(text.font->height, -16);
  EXPECT_EQ(text.font->size, 12);
  EXPECT_EQ(text.font->colour, 255);
  EXPECT_EQ(text.font->style, kFontBold | kFontItalic);

  // A comma in the message shifts the font arguments.
  chain = Read("Text(40,50,Bonjour, monsieur,Arial,-16,12,255,3)");
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->text, "Bonjour");
  EXPECT_EQ(chain[0]->font->faceName, Font{}.faceName);  // "monsieur" is not installed
  EXPECT_EQ(chain[0]->font->size, -16);
  EXPECT_EQ(chain[0]->font->colour, 12);
  EXPECT_EQ(chain[0]->font->style, 0);  // 255 is no style

  // Defaults, all 32 bits of the colour, and the size deciding the height
  // through the display's pixels per inch.
  services.pixelsPerInch = 120;
  // The empty size falls back to 12, and the height follows from it, not from the -99 in the line:
  // 12 * 120 / 72 = 20, stored as -20.
  chain = Read("Text(1,2,x,Courier New,-99,,-2147483643,15)");
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->font->faceName, "Courier New");
  EXPECT_EQ(chain[0]->font->size, 12);
  EXPECT_EQ(chain[0]->font->height, -20);
  EXPECT_EQ(chain[0]->font->colour, -2147483643);
  EXPECT_EQ(chain[0]->font->style, 15);
  // Zero pixels per inch counts as 96: 12 * 96 / 72 = 16, so the height is -16 and nothing is
  // divided by zero or flattened.
  services.pixelsPerInch = 0;
  EXPECT_EQ(Read("Text(1,2,x,Arial,-99,12)")[0]->font->height, -16);
  chain = Read("Text(1,2,x,arial)");
  EXPECT_EQ(chain[0]->font->faceName, Font{}.faceName);  // names compare byte for byte
  EXPECT_EQ(chain[0]->font->colour, 0);
}

TEST_F(ReadEntryLineTest, QuotedArgumentsSkipToTheNextSeparator) {
  // The quotes keep the comma inside the message, so the font arguments stay in their places. The
  // space between the closing quote and the next comma is skipped.
  const auto chain = Read("Text(10,20,\"Bonjour, monsieur\" ,Arial,-16,12,255,1)");
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->text, "Bonjour, monsieur");
  EXPECT_EQ(chain[0]->font->faceName, "Arial");
  EXPECT_EQ(chain[0]->font->style, kFontBold);
  // Single quotes work as double ones do, and the Nop after the list still becomes an entry of its
  // own.
  const auto goto_ = Read("Goto('A,B' , Reset) Nop()");
  ASSERT_EQ(goto_.size(), 2u);
  EXPECT_EQ(goto_[0]->sceneName, "A,B");
  EXPECT_EQ(goto_[0]->text, "Reset");
  // Inside quotes parentheses do not count: they belong to the text.
  EXPECT_EQ(Lines("Goto('A(', x) Nop()"), "Goto(\"A(\",x) | Nop()");
  // Spaces inside quotes belong to the text too.
  EXPECT_EQ(Read("WAV(' a b ',1)")[0]->text, " a b ");
  // A quote that never closes reads as before: commas are part of the text.
  EXPECT_EQ(Read("WAV(\"a,b(c),1)")[0]->text, "a,b(c),1");
}

TEST_F(ReadEntryLineTest, EveryActionKindComesBack) {
  struct Case {
    ActionKind kind;
    const char* text;
    std::int16_t n1, n2, n3, n4;
    const char* scene;
  };
  // The numbers include negative values and both ends of the 16-bit range, and Goto comes with and
  // without its second argument.
  const Case cases[] = {
      {ActionKind::Nop, "", 0, 0, 0, 0, ""},
      {ActionKind::End, "", -7, 0, 0, 0, ""},
      {ActionKind::Goto, "Reset", 0, 0, 0, 0, "MENU"},
      {ActionKind::Goto, "", 0, 0, 0, 0, "menu"},
      {ActionKind::Call, "Reset", 10, -20, 300, 32767, "AIDE"},
      {ActionKind::Return, "", 0, 0, 0, 0, ""},
      {ActionKind::Curseur, "", 51, 0, 0, 0, ""},
      {ActionKind::ReDefVar, "NOM$=\"a\"+(b)", 0, 0, 0, 0, ""},
      {ActionKind::BMP, "C:\\IMG\\FOND.BMP", -1, 2, -32768, 0, ""},
      {ActionKind::WAV, "SON.WAV", 3, 0, 0, 0, ""},
      {ActionKind::MID, "", 2, 0, 0, 0, ""},
      {ActionKind::ANIM, "clip.avi", 1, 640, -480, 0, ""},
      {ActionKind::Exec, "notepad.exe readme.txt", 4, 0, 0, 0, ""},
      {ActionKind::Text, "Score: [X]", 40, 50, 0, 0, ""},
      {ActionKind::Routine, "ShowMemo(A.TXT,0,0,250,30)", 0, 0, 0, 0, ""},
      {ActionKind::CD, "", 12, 1, 0, 0, ""},
      {ActionKind::Print, "", 3, 0, 0, 0, ""},
  };
  // There are as many condition kinds as cases, 17 each, so every kind listed is paired once with
  // an action.
  const ConditionKind kinds[] = {ConditionKind::Every,   ConditionKind::Clavier,   ConditionKind::ClicGDown,
                                 ConditionKind::ClicG,   ConditionKind::ClicGUp,   ConditionKind::ClicCDown,
                                 ConditionKind::ClicCUp, ConditionKind::ClicDDown, ConditionKind::ClicDUp,
                                 ConditionKind::DblClic, ConditionKind::MoveIn,    ConditionKind::Move,
                                 ConditionKind::MoveOut, ConditionKind::FinWav,    ConditionKind::FinMid,
                                 ConditionKind::FinAnim, ConditionKind::Always};
  int index = 0;
  for (const auto& c : cases) {
    ActionEntry written;
    written.kind = c.kind;
    written.text = c.text;
    written.sceneName = c.scene;
    written.number1 = c.n1;  // the table leaves unused numbers at 0
    written.number2 = c.n2;
    written.number3 = c.n3;
    written.number4 = c.n4;
    if (c.kind == ActionKind::Text) {
      written.font = std::make_unique<Font>();
      written.font->faceName = "Times New Roman";
      written.font->SetSize(14);
      written.font->colour = 0x00FF8000;
      written.font->style = kFontUnderline;
    }
    auto condition = std::make_unique<Condition>();
    condition->kind = kinds[index % std::size(kinds)];
    // Only Every and Clavier write a parameter. 65535 is the largest that fits in 16 bits and must
    // come back positive, unlike the numbers of an action.
    condition->parameter =
        condition->kind == ConditionKind::Every || condition->kind == ConditionKind::Clavier ? 65535 : 0;
    // The test alternates between one with nested parentheses and one with quotes. It is never
    // empty, which is why even the Always case comes back with a condition.
    condition->variableCondition = index % 2 ? "X<>(Y+1)" : "A$=\"b\"";
    written.condition = std::move(condition);
    ++index;

    const ShortString line = EntryLine(written);
    // The written line goes through the reader once, and each field is compared separately, so a
    // failure names the field that was lost.
    const auto chain = Read(line);
    ASSERT_EQ(chain.size(), 1u) << line.View();
    const ActionEntry& read = *chain[0];
    EXPECT_EQ(read.kind, written.kind) << line.View();
    EXPECT_EQ(read.text, written.text) << line.View();
    EXPECT_EQ(read.sceneName, written.sceneName) << line.View();
    EXPECT_EQ(read.number1, written.number1) << line.View();
    EXPECT_EQ(read.number2, written.number2) << line.View();
    EXPECT_EQ(read.number3, written.number3) << line.View();
    EXPECT_EQ(read.number4, written.number4) << line.View();
    ASSERT_TRUE(read.condition);
    EXPECT_EQ(read.condition->kind, written.condition->kind) << line.View();
    EXPECT_EQ(read.condition->parameter, written.condition->parameter) << line.View();
    EXPECT_EQ(read.condition->variableCondition, written.condition->variableCondition) << line.View();
    // Writing the entry that was read must give the same line again.
    EXPECT_EQ(EntryLine(read), line);
    if (written.font) {
      ASSERT_TRUE(read.font);
      EXPECT_EQ(read.font->faceName, "Times New Roman");
      EXPECT_EQ(read.font->size, 14);
      // The height is worked out again from the size on reading, and has to match what SetSize
      // gave the written font.
      EXPECT_EQ(read.font->height, written.font->height);
      EXPECT_EQ(read.font->colour, 0x00FF8000);
      EXPECT_EQ(read.font->style, kFontUnderline);
    } else {
      EXPECT_FALSE(read.font);
    }
  }
}

TEST_F(ReadEntryLineTest, AlwaysWithoutTestComesBackWithoutCondition) {
  // With neither an event nor a test there is nothing to write after "si", so the line is a bare
  // Return() and the condition object is lost on the way.
  ActionEntry entry;
  entry.kind = ActionKind::Return;
  entry.condition = std::make_unique<Condition>();
  entry.condition->kind = ConditionKind::Always;
  const auto chain = Read(EntryLine(entry));
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_FALSE(chain[0]->condition);
}

TEST_F(ReadEntryLineTest, OnlyTheFirst255BytesAreALine) {
  // "Nop() " is 6 bytes and the padding 249, so Return() begins just after byte 255 and is cut off
  // without a report.
  const std::string line = "Nop() " + std::string(249, ' ') + "Return()";
  EXPECT_EQ(Lines(line), "Nop()");
}

// The one-pass reading must give, for every line it takes, what the
// step-by-step reading gives; it must take the common lines.
class PlainEntryLineTest : public ReadEntryLineTest {
 protected:
  // Whether the one-pass reading took the line; a difference fails the test.
  bool TakenAlike(const std::string& line) {
    EntryChain plain;
    EntryChain any;
    EntryMakers makers;
    std::vector<ReaderReport> reports;
    // When the line is refused the chain must still be empty, since the full reader then starts
    // again from the beginning of the line.
    if (!AppendPlainEntryLine(line, services, plain, makers)) {
      EXPECT_TRUE(plain.empty()) << line;
      return false;
    }
    AppendAnyEntryLine(line, services, reports, any, makers);
    // A line that needs a report has to be left to the full reader, so one that was taken must
    // give none.
    EXPECT_TRUE(reports.empty()) << line;
    EXPECT_EQ(plain.size(), any.size()) << line;
    // A difference in length is recorded above but does not stop the test, so the loop keeps to
    // the shorter chain.
    for (std::size_t i = 0; i < std::min(plain.size(), any.size()); ++i) {
      EXPECT_TRUE(SameEntry(*plain[i], *any[i])) << line << " entry " << i << ": " << EntryLine(*plain[i]).Str()
                                                  << " against " << EntryLine(*any[i]).Str();
    }
    return true;
  }
};

TEST_F(PlainEntryLineTest, TakesTheCommonLinesAsTheFullReaderReadsThem) {
  // Taken does not mean that entries come out: "si ClicG" is taken and gives an empty chain, as
  // the full reader does. Extra arguments, spaces or a tab around arguments, a $ number and
  // trailing words are no reason to refuse a line.
  const char* const common[] = {
      "si Every(64) et (V1>3) Goto(SCENE_00001,Reset)",
      "si Clavier( 13 ) Call(SCENE_00001,,0,0,320,240)",
      "si ClicG Goto(SCENE_00001,)",
      "SI clicdup ReDefVar(V1=V1+1)",
      "si (V1=2) goto(A, B )",
      "si Always et(X>(Y+1)) Nop()",
      "BMP(0,0,IMAGES\\FOND1.BMP,16384)",
      "Text(40,50,Sc\xE8ne 1 : [V1] points,Arial,-16,12,255,3)",
      "Text(1,2,x,Courier,12,10,$FF,20)",
      "CD(1,1) ou MID(a.mid,1) OU  WAV(x.wav,0)",
      "Goto(X)",
      "End(1,2,3) Return()",
      "Exec(NOTEPAD.EXE LISEZMOI.TXT,\t0)",
      "Goto(A,B) and more",
      "DefSurface(10,10,200,100)",
      "si ClicG",
  };
  for (const char* line : common) EXPECT_TRUE(TakenAlike(line)) << line;
}

TEST_F(PlainEntryLineTest, LeavesEveryOtherLineToTheFullReader) {
  const char* const unusual[] = {
      "si Inconnu Goto(A,)",        // reported
      "Goto('A,B',C)",              // quoted
      "Routine(ShowMemo(C:\\X,0))",  // a list inside
      "Goto(X) Nop",                // reads on past its list
      "Call(A,,1",                  // never closes
      "Return",                     // no list
      "Goto (A,)",                  // the list apart from its keyword
      "si Every 5 Nop()",           // no parameter list
  };
  // Refusing costs nothing but time, as the full reader can still read the line; taking one of
  // these would mean cutting it by rules that do not fit.
  for (const char* line : unusual) EXPECT_FALSE(TakenAlike(line)) << line;
}

TEST_F(PlainEntryLineTest, AgreesOnLinesWithAByteChanged) {
  const std::string lines[] = {"si Every(64) et (V1>3) Goto(S1,Reset) ou Text(1,2,a b,Arial,-16,12,255,3)",
                               "si Clavier(13) Call(S2,,0,0,320,240) OU Return()"};
  const char inserted[] = {'(', ')', ',', '\'', '"', ' ', '\t', 's', 'i', 'e', 't', 'o', 'u', '$', '-', '9'};
  for (const std::string& line : lines) {
    // The last position is one past the end, so that each character is also appended to the line.
    for (std::size_t at = 0; at <= line.size(); ++at) {
      for (const char c : inserted) {
        std::string changed = line;
        changed.insert(at, 1, c);
        // The result is not used because either answer is allowed for a changed line; the checks
        // inside TakenAlike fail if the two readers differ or a refusal leaves entries behind.
        TakenAlike(changed);
        // At the end of the line there is no byte to take out, so erasing and cutting stop one
        // place before inserting does.
        if (at < line.size()) {
          changed = line;
          changed.erase(at, 1);
          TakenAlike(changed);
          // The line cut short at each place, from the empty line up to all but its last byte,
          // gives lists that never close and half-written keywords.
          TakenAlike(line.substr(0, at));
        }
      }
    }
  }
}

}  // namespace
}  // namespace selvarune
