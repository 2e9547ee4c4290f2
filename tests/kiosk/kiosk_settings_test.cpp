// The settings file of kiosk mode: defaults, every key, the errors that name
// the key, and the one-line updates that keep the rest of the file.

#include <gtest/gtest.h>

#include <string>

#include "kiosk/kiosk_settings.h"

namespace selvarune {
namespace {

TEST(KioskSettingsTest, AnEmptyFileGivesDefaultsThatWork) {
  const auto parsed = ParseKioskSettings("", "a.ini");
  // An empty file, without even the section's heading, is no error: settings is filled and each
  // value below is a default.
  ASSERT_TRUE(parsed.settings) << parsed.error;
  const KioskSettings& s = *parsed.settings;
  EXPECT_EQ(s.idleSeconds, 120);
  EXPECT_EQ(s.idleWarningSeconds, 20);
  EXPECT_EQ(s.watchdogSeconds, 30);
  EXPECT_FALSE(s.endQuits);
  EXPECT_EQ(s.exitChord, (KeyChord{123, true, true, true}));
  EXPECT_TRUE(s.pinHash.empty());
  EXPECT_FALSE(s.restartAt);
  // The default file lies beside the arbo: the ending .arb gives way to .kiosk.ini.
  EXPECT_EQ(DefaultKioskSettingsFile("/expo/salle.arb"), "/expo/salle.kiosk.ini");
}

TEST(KioskSettingsTest, ReadsEveryKeyOfItsSectionOnly) {
  // The text is untidy on purpose: a byte order mark before the first comment, a heading with a
  // capital and a CRLF, a key in capitals, an equals sign without spaces. The idle_seconds = x
  // under [autre] would be an error if that section were read too.
  const auto parsed = ParseKioskSettings(
      "\xEF\xBB\xBF; r\xC3\xA9glages\n[autre]\nidle_seconds = x\n[Kiosk]\r\n"
      "IDLE_SECONDS = 0\nidle_warning_seconds=45\nattract = BOUCLE\nend = Quit\nexit_chord = alt+ctrl+q\n"
      "pin_hash = $y$j9T$abc$def\nwatchdog_seconds = 10\nrestart_at = 04:30\ncursor_hide_seconds = 0\n"
      "log = kiosk.log\nlog_max_kb = 64\nstatus = /run/etat.json\n",
      "a.ini");
  ASSERT_TRUE(parsed.settings) << parsed.error;
  const KioskSettings& s = *parsed.settings;
  EXPECT_EQ(s.idleSeconds, 0);
  EXPECT_EQ(s.idleWarningSeconds, 45);
  EXPECT_EQ(s.attract, "BOUCLE");
  EXPECT_TRUE(s.endQuits);
  // Modifiers are taken in another order and in small letters. The key is held as a capital Q, and
  // the last flag, Shift, stays false.
  EXPECT_EQ(s.exitChord, (KeyChord{'Q', true, true, false}));
  EXPECT_EQ(s.pinHash, "$y$j9T$abc$def");
  EXPECT_EQ(s.watchdogSeconds, 10);
  EXPECT_EQ(s.restartAt, (TimeOfDay{4, 30}));
  EXPECT_EQ(s.cursorHideSeconds, 0);
  EXPECT_EQ(s.log, "kiosk.log");
  // The file gives kilobytes and the setting holds bytes: 64 becomes 65536.
  EXPECT_EQ(s.logMaxBytes, 64u * 1024);
  EXPECT_EQ(s.status, "/run/etat.json");
}

TEST(KioskSettingsTest, ABadValueIsAFrenchErrorNamingTheKeyAndTheLine) {
  const struct {
    const char* line;
    const char* expected;  // in the error
  } cases[] = {
      {"idle_seconds = deux", "\xC2\xAB idle_seconds \xC2\xBB"},
      {"idle_seconds = -1", "de 0 \xC3\xA0 86400"},
      {"idle_warning_seconds = 5", "\xC2\xAB idle_warning_seconds \xC2\xBB"},
      {"watchdog_seconds = 99999", "\xC2\xAB watchdog_seconds \xC2\xBB"},
      {"end = jamais", "restart ou quit"},
      {"exit_chord = Ctrl+Hyper+F12", "\xC2\xAB exit_chord \xC2\xBB"},
      {"exit_chord = Ctrl+F25", "\xC2\xAB exit_chord \xC2\xBB"},
      {"restart_at = 24:00", "\xC2\xAB restart_at \xC2\xBB"},
      {"restart_at = 4:5", "HH:MM"},
      {"pin_hash = 1234", "--set-kiosk-pin"},
      {"idle_secondes = 3", "cl\xC3\xA9 inconnue \xC2\xAB idle_secondes \xC2\xBB"},
      {"idle_seconds", "ligne illisible"},
  };
  for (const auto& c : cases) {
    // The heading and a comment come first, so the tried line is the third. The error must say
    // "ligne 3", which holds only if comment lines are counted.
    const auto parsed = ParseKioskSettings(std::string("[kiosk]\n# x\n") + c.line + "\n", "expo.kiosk.ini");
    EXPECT_FALSE(parsed.settings) << c.line;
    EXPECT_NE(parsed.error.find("expo.kiosk.ini, ligne 3 : "), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.line << " -> " << parsed.error;
  }
}

TEST(KioskSettingsTest, ChordsAndTimesReadBackAsWritten) {
  // The texts are already in the form ChordText writes, with Ctrl, Alt and Shift in that order and
  // capitals in place, so reading and writing must give back the same characters.
  for (const char* text : {"Ctrl+Alt+Shift+F12", "Ctrl+Q", "Alt+Escape", "Shift+7", "F1"}) {
    const auto chord = ParseChord(text);
    ASSERT_TRUE(chord) << text;
    EXPECT_EQ(ChordText(*chord), text);
  }
  EXPECT_EQ(TimeOfDayText({4, 5}), "04:05");
}

TEST(KioskSettingsTest, ASettingChangesItsLineAndKeepsTheRest) {
  // pin_hash stands in two sections: only the one under [kiosk] may change, and the comment and
  // the blank line must stay where they are.
  const std::string file = "; expo\n[kiosk]\nidle_seconds = 60\npin_hash = $y$old\n\n[autre]\npin_hash = x\n";
  EXPECT_EQ(WithKioskSetting(file, "pin_hash", "$y$new"),
            "; expo\n[kiosk]\nidle_seconds = 60\npin_hash = $y$new\n\n[autre]\npin_hash = x\n");
  // A key the section lacks goes after its last setting, before the blank line. At the end of the
  // file it would fall under [autre].
  EXPECT_EQ(WithKioskSetting("[kiosk]\nidle_seconds = 60\n\n[autre]\n", "end", "quit"),
            "[kiosk]\nidle_seconds = 60\nend = quit\n\n[autre]\n");
  // Without a [kiosk] heading to write under, the heading is added as well.
  EXPECT_EQ(WithKioskSetting("", "pin_hash", "$y$a"), "[kiosk]\npin_hash = $y$a\n");
  // The dollar signs must survive both the update and the parser.
  const auto reread = ParseKioskSettings(WithKioskSetting(file, "pin_hash", "$y$new"), "a.ini");
  ASSERT_TRUE(reread.settings);
  EXPECT_EQ(reread.settings->pinHash, "$y$new");
}

}  // namespace
}  // namespace selvarune
