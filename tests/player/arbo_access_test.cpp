// The keyboard access and voice that an arbo's run settings ask for: none
// without them, the zones named by the arbo's own scenes with them.
#include "player/arbo_access.h"

#include <gtest/gtest.h>

#include "model/access_names.h"
#include "player_fixture.h"

namespace selvarune::testing {
namespace {

class ArboAccessTest : public PlayerTest {
 protected:
  ArboAccessTest() : menu(AddScene("MENU")) {
    AddMark(menu.init, "", "Menu");  // drawn at each start: a player told of it by an access gone would crash
    Add(AddSurface(menu, 10, 10, 60, 40).actions, "si ClicG Nop()");
    AccessOf(menu).zoneNames[1] = "Jouer";
  }
  Scene& menu;
};

TEST_F(ArboAccessTest, TheRunSettingsChooseNavigationAndVoice) {
  constexpr int kTab = 9;
  struct Case {
    std::uint16_t flags;
    bool made;
    bool tabFocuses;
  };
  for (const Case& c : {Case{1, false, false}, Case{1 | kAccessibleFlag, true, true}, Case{1 | kSpeakFlag, true, false},
                        Case{1 | kAccessibleFlag | kSpeakFlag, true, true}}) {
    SCOPED_TRACE(c.flags);
    arbo.flags = c.flags;
    EXPECT_EQ(ArboAsksForVoice(arbo), (c.flags & kSpeakFlag) != 0);
    const std::unique_ptr<KeyboardAccess> access = AccessTheArboAsksFor(player, window, arbo);
    ASSERT_EQ(access != nullptr, c.made);
    if (access == nullptr) continue;
    access->Activated();
    ASSERT_EQ(access->Zones().size(), 1u);
    EXPECT_EQ(access->Zones()[0].name, "Jouer");
    access->KeyPressed(kTab, {});
    EXPECT_EQ(access->Focused().has_value(), c.tabFocuses);
    access->Closed();
  }
}

}  // namespace
}  // namespace selvarune::testing
