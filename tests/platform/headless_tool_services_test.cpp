/*
 * Exercises the services used when there is no desktop: message boxes printed as text, a font list
 * held in memory and an application title. The boxes return an answer without waiting for anyone,
 * so a run cannot stall on them. All boxes in the test share one stream, so its text and the count
 * are checked together at the end.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/known_font_catalog.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"

namespace selvarune {
namespace {

TEST(PrintingMessageBoxes, OneEscapedLinePerBoxAndTheClosingAnswer) {
  std::ostringstream out;
  PrintingMessageBoxes boxes(out);
  EXPECT_EQ(boxes.Show("A - Init\nSc\xE8ne", "Selvarune", BoxButtons::Ok, BoxIcon::None), BoxAnswer::Ok);
  // Line breaks, tabs and backslashes are escaped, which keeps each box on one line.
  EXPECT_EQ(boxes.Show("tab\there\r\\", "", BoxButtons::YesNo, BoxIcon::Question), BoxAnswer::No);
  EXPECT_EQ(boxes.Show("", "", BoxButtons::OkCancel, BoxIcon::Warning), BoxAnswer::Cancel);
  EXPECT_EQ(boxes.Show("x", "", BoxButtons::AbortRetryIgnore, BoxIcon::Error), BoxAnswer::Ignore);
  boxes.ShowError("Division par z\xE9ro");
  EXPECT_EQ(out.str(),
            "MESSAGE: A - Init\\nSc\xC3\xA8ne\n"
            "MESSAGE: tab\\there\\r\\\\\n"
            "MESSAGE: \n"
            "MESSAGE: x\n"
            "MESSAGE: Division par z\xC3\xA9ro\n");
  // ShowError counts as a box too: four Show calls and one error.
  EXPECT_EQ(boxes.Count(), 5);
}

TEST(KnownFontCatalog, WindowsFacesAndGivenFamiliesByteForByte) {
  const KnownFontCatalog fonts({"DejaVu Sans"});
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "System", "DejaVu Sans"}) {
    EXPECT_TRUE(fonts.IsInstalled(face)) << face;
  }
  // Another letter case or a trailing blank is enough to miss.
  for (const char* face : {"arial", "Arial ", "Wingdings", ""}) EXPECT_FALSE(fonts.IsInstalled(face)) << face;
}

TEST(KnownFontCatalog, ParsesFontconfigListing) {
  // A comma separates families unless a backslash precedes it: "A\-B\,C" is the one family
  // "A-B,C". Empty lines give nothing.
  EXPECT_EQ(KnownFontCatalog::ParseFamilies("DejaVu Sans,DejaVu Sans Light\nLiberation Mono\n\nA\\-B\\,C\n"
                                            "Caf\xC3\xA9\n"),
            (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans Light", "Liberation Mono", "A-B,C", "Caf\xE9"}));
}

TEST(StaticApplication, KeepsItsTitle) {
  StaticApplication application;
  EXPECT_EQ(application.Title(), "Selvarune");
  application.SetTitle("DEMO");
  application.ProcessPendingEvents();
  EXPECT_EQ(application.Title(), "DEMO");
}

}  // namespace
}  // namespace selvarune
