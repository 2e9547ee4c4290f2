// What kiosk mode writes down: journald's lines, the rotated log, the health
// record; and the PIN's hash.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kiosk/kiosk_journal.h"
#include "platform/desktop/pin_hash.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

TEST(KioskJournalTest, LinesCarryTheirPriorityForJournaldOnOneLine) {
  // journald reads the number in angle brackets as the priority, 4 for a warning and 6 for
  // information. It takes each line as an entry of its own, so the newline before "again" has to
  // become a space or the second half would lose its priority.
  EXPECT_EQ(JournalLine(KioskSeverity::Warning, "restart in 2 s: player died\nagain"),
            "<4>selvarune-kiosk: restart in 2 s: player died again");
  EXPECT_EQ(JournalLine(KioskSeverity::Info, "reset idle"), "<6>selvarune-kiosk: reset idle");
}

TEST(KioskJournalTest, TheHealthRecordIsJsonWhateverTheSceneIsCalled) {
  KioskHealth health;
  health.since = "2027-01-02T10:00:00+0100";
  health.restarts = 2;
  health.scene = "SALLE \"A\"\\\x01 \xC3\xA9t\xC3\xA9";
  EXPECT_EQ(HealthJson(health),
            "{\"running_since\": \"2027-01-02T10:00:00+0100\", \"restarts\": 2, \"last_restart_cause\": \"\", "
            "\"last_reset\": \"\", \"scene\": \"SALLE \\\"A\\\"\\\\\\u0001 \xC3\xA9t\xC3\xA9\", \"player_pid\": 0}\n");
}

TEST(KioskJournalTest, TheLogFileRotatesAtItsSize) {
  const fs::path folder = testing::FreshTestFolder("kiosk_log");
  RotatingLog log(folder / "kiosk.log", 100);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(log.Append(std::string(30, static_cast<char>('a' + i))));
  // Three lines of 31 bytes fit in 100; the fourth starts a new file.
  EXPECT_EQ(testing::FileBytes(folder / "kiosk.log"), std::string(30, 'd') + "\n" + std::string(30, 'e') + "\n");
  // The full file is kept whole under the name with .1, and no line is split between the two.
  EXPECT_EQ(testing::FileBytes(folder / "kiosk.log.1"),
            std::string(30, 'a') + "\n" + std::string(30, 'b') + "\n" + std::string(30, 'c') + "\n");
  // The missing folder is not made: Append reports the failure by its result.
  EXPECT_FALSE(RotatingLog(folder / "absent" / "kiosk.log", 100).Append("x"));
  fs::remove_all(folder);
}

TEST(PinHashTest, TheHashIsSaltedSlowAndChecksOnlyTheRightPin) {
  const auto first = HashPin("2468");
  const auto second = HashPin("2468");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->rfind("$y$", 0), 0u) << *first;  // yescrypt
  EXPECT_NE(*first, *second);                       // a salt of its own each time
  EXPECT_EQ(first->find("2468"), std::string::npos);
  EXPECT_TRUE(PinMatches("2468", *first));
  // Two different hashes accept the same PIN because each carries its own salt in its text.
  EXPECT_TRUE(PinMatches("2468", *second));
  EXPECT_FALSE(PinMatches("2469", *first));
  EXPECT_FALSE(PinMatches("", *first));
  // An empty or malformed stored hash must match nothing, even with the right PIN.
  EXPECT_FALSE(PinMatches("2468", ""));
  EXPECT_FALSE(PinMatches("2468", "$y$bad"));
}

}  // namespace
}  // namespace selvarune
