// The voice on the real engine (speech-dispatcher), where it is installed and asked for.
#include "platform/qt/qt_speech.h"

#include <gtest/gtest.h>

#include <QTextToSpeech>
#include <cstdlib>
#include <string>

#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

TEST(QtSpeechTest, TextsWaitTheirTurnAndAnInterruptionDropsThem) {
  // Starting speech-dispatcher may take minutes on a machine without sound: asked for only.
  if (std::getenv("SELVARUNE_REAL_SPEECH") == nullptr || std::string(std::getenv("SELVARUNE_REAL_SPEECH")) != "1")
    GTEST_SKIP() << "the real speech engine is tried with SELVARUNE_REAL_SPEECH=1";
  testing::TestApplication();
  if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
    GTEST_SKIP() << "no speech-dispatcher engine for Qt TextToSpeech (qt6-speech-speechd-plugin)";
  QtSpeech speech;
  if (!speech.Working()) GTEST_SKIP() << "speech-dispatcher does not answer";
  speech.Say("Bonjour");
  speech.Say("Au revoir");
  speech.Say("Encore");
  // The first is the engine's; the others wait, and the calls returned at once.
  EXPECT_EQ(speech.Waiting(), 2u);
  speech.Interrupt();
  EXPECT_EQ(speech.Waiting(), 0u);
}

}  // namespace
}  // namespace selvarune
