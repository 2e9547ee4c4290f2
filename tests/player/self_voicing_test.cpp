// Self-voicing: what is said, in what order, and that a new scene cuts the
// old one's speech short.
#include "player/self_voicing.h"

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

class RecordingSpeech : public Speech {
 public:
  void Say(std::string_view text) override { said.push_back(std::string(text)); }
  void Interrupt() override { said.push_back("|"); }
  Strings said;
};

class SelfVoicingTest : public PlayerTest {
 protected:
  SelfVoicingTest() : intro(AddScene("INTRO")), menu(AddScene("MENU")) {
    AddMark(intro.init, "", "Bonjour");
    Add(intro.glob, "si ClicG Goto(MENU,)");
    AddMark(menu.init, "", "Choisissez");
    Surface& zone = AddSurface(menu, 10, 10, 60, 40);
    Add(zone.actions, "si ClicG Nop()");
    names.For("INTRO").description = "Accueil";
  }
  Scene& intro;
  Scene& menu;
  AccessNames names;
  RecordingSpeech speech;
};

TEST_F(SelfVoicingTest, EachSceneInterruptsThenSaysItsDescriptionItsTextsAndTheFocusedZone) {
  KeyboardAccess access(player, window, names, true);
  SpeakThrough(access, speech);
  access.Activated();
  access.Clicked();
  access.FocusZone(1);
  // MENU has no description: its scene still cuts INTRO short, and says its text.
  EXPECT_EQ(speech.said, (Strings{"|", "Accueil", "Bonjour", "|", "Choisissez", "Zone 1"}));
}

}  // namespace
}  // namespace selvarune::testing
