/*
 * Checks what a desktop run reports about itself: parameters, version, playable media, program
 * path and memory. The version and memory parsers are fed fixed text, and the object is then built
 * to show it uses the real sources. The environment is shared by the whole process, so the test
 * that sets the version variable also clears it.
 */
#include "platform/desktop/desktop_system_facts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace selvarune {
namespace {

TEST(CompatibilityVersionTest, ReadsTheSettingOrFallsBackToTheDefault) {
  struct Case {
    const char* setting;
    int major, minor;
  };
  // The minor part is a whole number, so "3.10" gives 10 and "3.1" gives 1. Malformed text falls
  // back as a whole: "3." yields 4.0 without keeping its 3.
  const std::vector<Case> cases = {
      {"3.10", 3, 10}, {"4.0", 4, 0},  {"3.1", 3, 1},   {"5", 5, 0},     {"255.255", 255, 255},
      {nullptr, 4, 0}, {"", 4, 0},     {"3.", 4, 0},    {".10", 4, 0},   {"3.10.1", 4, 0},
      {"x", 4, 0},     {"-3.1", 4, 0}, {"256.0", 4, 0}, {" 3.10", 4, 0}, {"3,10", 4, 0},
  };
  for (const auto& c : cases) {
    const auto version = CompatibilityVersionFromSetting(c.setting);
    EXPECT_EQ(version.major, c.major) << (c.setting ? c.setting : "(unset)");
    EXPECT_EQ(version.minor, c.minor) << (c.setting ? c.setting : "(unset)");
  }
}

TEST(DesktopSystemFactsTest, TakesParametersFromArgvAndTheVersionFromTheSetting) {
  ::setenv("SELVARUNE_WINVER", "3.10", 1);
  const char* argv[] = {"selvarune-run", "/NOINST", "deux mots", "trois"};
  const DesktopSystemFacts facts(4, argv, {MediaFileType::Wav, MediaFileType::Mov});
  ::unsetenv("SELVARUNE_WINVER");
  // The variable is already unset here, so 3.10 must have been read during construction.
  EXPECT_EQ(facts.ProgramParameters(), (std::vector<std::string>{"/NOINST", "deux mots", "trois"}));
  EXPECT_EQ(facts.VersionMajor(), 3);
  EXPECT_EQ(facts.VersionMinor(), 10);
  EXPECT_TRUE(facts.CanPlay(MediaFileType::Wav));
  EXPECT_FALSE(facts.CanPlay(MediaFileType::Mid));
  EXPECT_FALSE(facts.CanPlay(MediaFileType::Avi));
  EXPECT_TRUE(facts.CanPlay(MediaFileType::Mov));

  // The command line is UTF-8; arbos see windows-1252 bytes.
  const char* accented[] = {"selvarune", "caf\u00E9", "\u20AC"};
  // The two UTF-8 bytes of é become one, E9, and the euro sign's three become 80.
  EXPECT_EQ(DesktopSystemFacts(3, accented, {}).ProgramParameters(), (std::vector<std::string>{"caf\xE9", "\x80"}));

  // A count of 1 covers just the program name, though argv holds more.
  const DesktopSystemFacts bare(1, argv, {});
  EXPECT_TRUE(bare.ProgramParameters().empty());
  EXPECT_EQ(bare.VersionMajor(), 4);
  EXPECT_EQ(bare.VersionMinor(), 0);
}

TEST(DesktopSystemFactsTest, ProgramPathIsTheRunningExecutable) {
  const DesktopSystemFacts facts({}, {}, {});
  const std::string path = facts.ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // Renaming the test executable breaks this check.
  EXPECT_NE(path.find("test_platform"), std::string::npos) << path;
}

TEST(DesktopSystemFactsTest, MemoryFiguresComeFromMeminfo) {
  const auto figures = ParseMemoryInfo(
      "MemTotal:       16000000 kB\nMemFree:         1000 kB\nMemAvailable:    8000 kB\n"
      "SwapTotal:       4000 kB\nSwapFree:        2000 kB\n");
  EXPECT_EQ(figures.largestBlock, 8000u * 1024);
  // 8000 kB available plus 2000 kB of free swap; MemFree is not added.
  EXPECT_EQ(figures.freeBytes, 10000u * 1024);

  // Without MemAvailable, MemFree takes its place.
  const auto old = ParseMemoryInfo("MemFree: 500 kB\n");
  EXPECT_EQ(old.largestBlock, 500u * 1024);
  EXPECT_EQ(old.freeBytes, 500u * 1024);
  EXPECT_EQ(ParseMemoryInfo("garbage\nMemFree: many\n").freeBytes, 0u);

  const auto live = DesktopSystemFacts({}, {}, {}).Memory();
  EXPECT_GT(live.largestBlock, 0u);
  // Equality is allowed because a machine may have no free swap.
  EXPECT_GE(live.freeBytes, live.largestBlock);
}

}  // namespace
}  // namespace selvarune
