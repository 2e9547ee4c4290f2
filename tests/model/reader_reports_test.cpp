/*
 * Checks that reading script lines collects reports for the caller instead of showing message
 * boxes. A whole script and a single entry line are both read with fake services, and the boxes
 * must stay empty until ShowReports is called. The reading also tells how each line was taken,
 * from which UnreadLines picks the lines to mark.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/entry_reader.h"
#include "model/script_reader.h"
#include "model/unread_lines.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

using testing::FakeApplication;
using testing::FakeFontCatalog;
using testing::FakeMessageBoxes;

class ReaderReportsTest : public ::testing::Test {
 protected:
  FakeMessageBoxes boxes;
  FakeApplication application;
  FakeFontCatalog fonts;
  ModelServices services{boxes, application, fonts, 96};
};

TEST_F(ReaderReportsTest, TheScriptReadingReturnsItsReportsAndHowItTookEachLineShowingNothing) {
  const std::vector<ShortString> lines = {
      "DefArbo(640,480,AILLEURS,T,5)",
      "",
      "# note",
      "[ACCUEIL]",
      "Init:",
      "si Pouet Nop()",
      "Nop()",
      "n'importe quoi",
      "DefVar(sans egal)",
  };
  Arbo arbo;
  const ScriptReading reading = ReadScriptReporting(arbo, lines, services);
  EXPECT_TRUE(boxes.shown.empty());
  const std::vector<ScriptLineKind> kinds = {
      ScriptLineKind::Definition,  ScriptLineKind::Blank,   ScriptLineKind::Comment,
      ScriptLineKind::SceneHeader, ScriptLineKind::Section, ScriptLineKind::Unread,
      ScriptLineKind::Entries,     ScriptLineKind::Unread,  ScriptLineKind::Definition,
  };
  EXPECT_EQ(reading.lineKinds, kinds);
  ASSERT_EQ(reading.reports.size(), 2u);
  EXPECT_EQ(reading.reports[0].line, 6u);
  EXPECT_EQ(reading.reports[0].kind, ReportKind::UnknownCondition);
  EXPECT_EQ(reading.reports[0].text, "Condition inconnue:POUET");
  // The start scene AILLEURS does not exist. That report belongs to no single line, so it carries
  // 0, while real lines count from 1.
  EXPECT_EQ(reading.reports[1].line, 0u);
  EXPECT_EQ(reading.reports[1].kind, ReportKind::NoStartScene);
  ASSERT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.scenes[0]->init.size(), 1u);

  // The lines it could not read are those the Script page marks.
  const std::vector<UnreadLine> unread = UnreadLines(lines, reading);
  ASSERT_EQ(unread.size(), 2u);
  EXPECT_EQ(unread[0].number, 6u);
  EXPECT_EQ(unread[1].number, 8u);
  // This overload is given no reading, only the services, and must find the same two lines without
  // showing a box.
  EXPECT_EQ(UnreadLines(lines, services).size(), 2u);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReaderReportsTest, ALineReadAloneHandsItsReportToItsCaller) {
  std::vector<ReaderReport> reports;
  // No entry comes back, not even the End after the unknown condition; the report is the only
  // trace of the line.
  EXPECT_TRUE(ReadEntryLine("si Inconnu End(0)", services, reports).empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].text, "Condition inconnue:INCONNU");
  EXPECT_TRUE(boxes.shown.empty());
  ShowReports(reports, services);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Condition inconnue:INCONNU"});
}

}  // namespace
}  // namespace selvarune
