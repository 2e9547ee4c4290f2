// Running action lists and entries: every action kind, and the call stack of
// Call and Return.
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "expr/formulas_in_text.h"
#include "expr/variables.h"
#include "model/entry_lines.h"
#include "model/text_font.h"
#include "platform/application.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/run_window.h"
#include "platform/system_facts.h"
#include "platform/windows1252_literal.h"
#include "player/player.h"
#include "player/show_picture.h"

namespace selvarune {

namespace {

// A list leading back to itself would otherwise run until the stack runs out.
std::string EndlessNestingText() {
  return SELVARUNE_TEXT("Player", "Débordement de pile : Goto, Call ou Return sans fin dans les listes Init ou Term");
}

}  // namespace

void Player::RunList(const ActionList& list) {
  if (listDepth_ >= (platform_.system.InBrowser() ? kMaxListNestingInBrowser : kMaxListNesting))
    throw ArboError(EndlessNestingText());
  // A list begun again inside itself in the state it began in does the same
  // again forever: what runs depends only on the scene, the variables
  // (formulas read nothing else that changes) and, through Return, the call
  // stack; Calls alone only add frames that nothing on the way looked at.
  // Saying so at once spares the thousands of nested lists, and their boxes,
  // of the limit.
  const std::uint64_t state = NestingState(list);
  if (!nestingStates_.insert(state).second) throw ArboError(EndlessNestingText());
  struct Nesting {
    Player& player;
    std::uint64_t state;
    Nesting(Player& p, std::uint64_t s) : player(p), state(s) { ++player.listDepth_; }
    ~Nesting() {
      --player.listDepth_;
      player.nestingStates_.erase(state);
    }
  } nesting(*this, state);
  for (const auto& entry : list) RunEntry(*entry);
}

std::uint64_t Player::NestingState(const ActionList& list) const {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull + (hash >> 29); };
  mix(reinterpret_cast<std::uintptr_t>(&list));
  mix(reinterpret_cast<std::uintptr_t>(state_.currentScene));
  mix(framesReturnedTo_);
  for (const auto& variable : arbo_.variables) mix(std::hash<std::string_view>{}(variable->currentValue.View()));
  return hash;
}

// Memory that runs out in an action abandons the event with a box naming the
// action; the run goes on.
void Player::RunEntry(const ActionEntry& entry) {
  try {
    RunAction(entry);
  } catch (const std::bad_alloc&) {
    throw ArboError(
        WithArguments(SELVARUNE_TEXT("Player", "Mémoire insuffisante pendant %1"), {ActionText(entry).Str()}));
  }
}

void Player::RunAction(const ActionEntry& entry) {
  if (entry.condition != nullptr && !entry.condition->variableCondition.Empty() &&
      !TestVariableCondition(entry.condition->variableCondition, Formulas()))
    return;
  if (entryObserver_) entryObserver_(entry);
  switch (entry.kind) {
    case ActionKind::Nop: FlushWindow(); return;
    case ActionKind::End:
      modalResult_ = kModalOk;
      endReturnCode_ = entry.number1;
      return;
    case ActionKind::Goto: GotoScene(entry); return;
    case ActionKind::Call: CallScene(entry); return;
    case ActionKind::Return: ReturnFromScene(); return;
    case ActionKind::Curseur: SelectCursor(entry.number1); return;
    case ActionKind::ReDefVar:
      AssignVariable(entry.text, Formulas(), platform_.messageBoxes, platform_.application);
      return;
    case ActionKind::BMP: ShowPictureAction(entry); return;
    case ActionKind::WAV:
    case ActionKind::MID:
    case ActionKind::ANIM: PlayMedia(entry); return;
    case ActionKind::Exec: ExecCommand(entry.text, entry.number1); return;
    case ActionKind::Text: DrawText(entry); return;
    case ActionKind::Routine: RunRoutine(entry.text); return;
    case ActionKind::CD: PlayCD(entry); return;
    case ActionKind::Print: PrintPicture(entry.number1); return;
  }
  ShowInformation(SELVARUNE_TEXT("Player", "Action non gérée"));
}

// A Goto or Call to a scene the arbo does not have leaves the run where it is
// and names the scene, once per such action.
Scene* Player::TargetScene(const ActionEntry& entry) {
  Scene* scene = arbo_.FindScene(entry.sceneName);
  if (scene == nullptr)
    ShowInformation(WithArguments(SELVARUNE_TEXT("Player", "Scène inexistante:%1"), {entry.sceneName.Str()}));
  return scene;
}

// The target is looked up first, so an unknown scene leaves the mouse position, the tick count and
// the lists untouched. The old scene is still current while its Term list runs; a Goto in that
// list therefore starts the same list again, which the nesting limit in RunList stops.
void Player::GotoScene(const ActionEntry& entry) {
  Scene* target = TargetScene(entry);
  if (target == nullptr) return;
  state_.mouseX = state_.mouseY = -1;
  if (state_.currentScene != nullptr) RunList(state_.currentScene->term);
  if (!entry.text.Empty()) state_.tickCount = 0;
  EnterScene(target);
  RunList(target->init);
}

void Player::CallScene(const ActionEntry& entry) {
  Scene* target = TargetScene(entry);
  if (target == nullptr) return;
  const Rect piece{state_.originX + entry.number1, state_.originY + entry.number2, state_.originX + entry.number3 + 1,
                   state_.originY + entry.number4 + 1};
  // Only what lies inside the picture can be drawn back: the rest of the area
  // (up to the whole 16-bit plane) is not kept.
  const Rect saved = piece.Intersect(state_.picture.Bounds());
  const std::size_t bytes = saved.Empty() ? 0 : PixelBytes(saved.Width(), saved.Height());
  if (state_.savedAreaBytes + bytes > kMaxSavedAreaBytes)
    throw ArboError(WithArguments(SELVARUNE_TEXT("Player",
                                                 "Call(%1) impossible : les zones sauvegardées par les Call "
                                                 "sans Return dépasseraient %2 Mo"),
                                  {entry.sceneName.Str(), std::to_string(kMaxSavedAreaBytes >> 20)}));
  state_.mouseX = state_.mouseY = -1;
  if (!entry.text.Empty()) state_.tickCount = 0;
  CallFrame frame;
  if (!saved.Empty()) frame.background = state_.picture.Crop(saved);
  frame.x = static_cast<std::int16_t>(saved.Empty() ? entry.number1 : saved.left - state_.originX);
  frame.y = static_cast<std::int16_t>(saved.Empty() ? entry.number2 : saved.top - state_.originY);
  frame.callingScene = state_.currentScene;
  PushCallFrame(std::move(frame));
  EnterScene(target);
  RunList(target->init);
}

// The Term list runs while the called scene is still current. With no call open the list has run
// all the same, and PopCallFrame then changes nothing.
void Player::ReturnFromScene() {
  state_.mouseX = state_.mouseY = -1;
  if (state_.currentScene != nullptr) RunList(state_.currentScene->term);
  PopCallFrame();
}

void Player::PushCallFrame(CallFrame frame) {
  state_.savedAreaBytes += PixelBytes(frame.background.Width(), frame.background.Height());
  state_.callStack.push_back(std::move(frame));
}

void Player::PopCallFrame() {
  if (state_.callStack.empty()) return;
  CallFrame frame = std::move(state_.callStack.back());
  state_.callStack.pop_back();
  ++framesReturnedTo_;
  state_.savedAreaBytes -= PixelBytes(frame.background.Width(), frame.background.Height());
  EnterScene(frame.callingScene);
  state_.picture.Copy(frame.background, frame.background.Bounds(), state_.originX + frame.x, state_.originY + frame.y);
  MarkPictureChanged();
}

void Player::ShowPictureAction(const ActionEntry& entry) {
  PictureServices services{window_,
                           state_.picture,
                           platform_.images,
                           platform_.paths,
                           platform_.clock,
                           platform_.messageBoxes,
                           [this] {
                             MarkPictureChanged();
                             FlushWindow();
                           },
                           windowOuter_.Width(),
                           windowOuter_.Height()};
  // Whatever part of the work is done before an error is in `picture` too.
  MarkPictureChanged();
  ShowPicture(state_.originX + entry.number1, state_.originY + entry.number2, entry.text,
              static_cast<std::uint16_t>(entry.number3), services);
  MarkPictureChanged();
  if (drawingObserver_)
    drawingObserver_({Drawing::Kind::Picture, entry.text.Str(),
                      Rect{entry.number1, entry.number2, entry.number1 + 1, entry.number2 + 1}});
}

void Player::DrawText(const ActionEntry& entry) {
  const ShortString text = SubstituteFormulas(entry.text, Formulas());
  const TextFont font = TextFontOf(entry.font.get(), platform_.display.PixelsPerInch());
  const int x = state_.originX + entry.number1;
  const int y = state_.originY + entry.number2;
  const Rect drawn = platform_.textPainter.Draw(window_.Surface(), x, y, text, font);
  window_.Present(drawn.Intersect(window_.Surface().Bounds()));
  platform_.textPainter.Draw(state_.picture, x, y, text, font);
  MarkPictureChanged();
  if (drawingObserver_)
    drawingObserver_({Drawing::Kind::Text, text.Str(),
                      Rect{drawn.left - state_.originX, drawn.top - state_.originY, drawn.right - state_.originX,
                           drawn.bottom - state_.originY}});
}

}  // namespace selvarune
