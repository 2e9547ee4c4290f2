// Running action lists and entries: every action kind, and the call stack of
// Call and Return.
#include <string>

#include "expr/formulas_in_text.h"
#include "expr/variables.h"
#include "platform/application.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/run_window.h"
#include "player/show_picture.h"
#include "player/player.h"

namespace selvarune {

namespace {

// A list leading back to itself would otherwise run until the stack runs out.
constexpr const char* kEndlessNestingText =
    "D\xE9" "bordement de pile : Goto, Call ou Return sans fin dans les listes Init ou Term";

}  // namespace

// Lists nest when an entry is a Goto, Call or Return, since those run further lists from inside
// RunEntry. The depth is tested before it is raised, so a refused list leaves the count as it was.
void Player::RunList(const ActionList& list) {
  if (listDepth_ >= kMaxListNesting) throw ArboError(kEndlessNestingText);
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(d) { ++depth; }
    // Lowering the depth in a destructor also covers an exception leaving the list; otherwise each
    // failed event would use up part of the limit for good.
    ~Nesting() { --depth; }
  } nesting(listDepth_);
  // The loop does not look at what an entry did: entries after an End, Goto or Return in the same
  // list are still run.
  for (const auto& entry : list) RunEntry(*entry);
}

// An entry without a condition, or with an empty variable test, is carried out. One whose test
// fails is skipped before the observer hears of it.
void Player::RunEntry(const ActionEntry& entry) {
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
  // Reached for a kind that the switch does not name, since every case above returns.
  ShowInformation("Action non g\xE9r\xE9" "e");
}

// A Goto or Call to a scene the arbo does not have leaves the run where it is
// and names the scene, once per such action.
Scene* Player::TargetScene(const ActionEntry& entry) {
  Scene* scene = arbo_.FindScene(entry.sceneName);
  if (scene == nullptr) ShowInformation("Sc\xE8ne inexistante:" + entry.sceneName.Str());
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

// Unlike a Goto, a Call does not run the Term list of the scene it leaves, because that scene is
// to be resumed.
void Player::CallScene(const ActionEntry& entry) {
  Scene* target = TargetScene(entry);
  if (target == nullptr) return;
  state_.mouseX = state_.mouseY = -1;
  if (!entry.text.Empty()) state_.tickCount = 0;
  // The entry's corners are inclusive, hence the + 1: with the origin at 0, corners 10, 20 and 29,
  // 39 give {10, 20, 30, 40}, an area of 20 by 20.
  const Rect piece{state_.originX + entry.number1, state_.originY + entry.number2,
                   state_.originX + entry.number3 + 1, state_.originY + entry.number4 + 1};
  // Only what lies inside the picture can be drawn back: the rest of the area
  // (up to the whole 16-bit plane) is not kept.
  const Rect saved = piece.Intersect(state_.picture.Bounds());
  CallFrame frame;
  if (!saved.Empty()) frame.background = state_.picture.Crop(saved);
  // Kept relative to the origin and taken from the clipped area, so the crop returns to its own
  // place: with a left edge of -5 and the origin at 0, the crop starts at 0 and x is 0, not -5.
  frame.x = static_cast<std::int16_t>(saved.Empty() ? entry.number1 : saved.left - state_.originX);
  frame.y = static_cast<std::int16_t>(saved.Empty() ? entry.number2 : saved.top - state_.originY);
  frame.callingScene = state_.currentScene;
  // Pushed before the Init list runs, since that list may itself contain a Return that needs this
  // frame.
  state_.callStack.push_back(std::move(frame));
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

// Makes the calling scene current again without running its Init list, and draws back the saved
// area. Changes made to the picture outside that area remain.
void Player::PopCallFrame() {
  if (state_.callStack.empty()) return;
  CallFrame frame = std::move(state_.callStack.back());
  state_.callStack.pop_back();
  EnterScene(frame.callingScene);
  state_.picture.Copy(frame.background, frame.background.Bounds(), state_.originX + frame.x,
                      state_.originY + frame.y);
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
                             // FlushWindow does nothing while the change flag is clear, so the
                             // flag has to be set first.
                             MarkPictureChanged();
                             FlushWindow();
                           },
                           windowOuter_.Width(),
                           windowOuter_.Height()};
  // Whatever part of the work is done before an error is in `picture` too.
  MarkPictureChanged();
  ShowPicture(state_.originX + entry.number1, state_.originY + entry.number2, entry.text,
              static_cast<std::uint16_t>(entry.number3), services);
  // Flushes during ShowPicture clear the flag, so it is set again for whatever was drawn after the
  // last of them.
  MarkPictureChanged();
}

void Player::DrawText(const ActionEntry& entry) {
  const ShortString text = SubstituteFormulas(entry.text, Formulas());
  TextFont font;
  if (entry.font != nullptr) {
    const Font& f = *entry.font;
    font.faceName = f.faceName.Str();
    font.height = f.height;
    // Turns a point size into pixels, adding 36 to round to the nearest. Size 10 at 96 pixels per
    // inch gives 960 + 36 = 996, and 996 / 72 is 13, so the height is -13; Windows reads a
    // negative height as character height rather than cell height.
    if (font.height == 0) font.height = -(f.size * platform_.display.PixelsPerInch() + 36) / 72;
    font.colour = f.colour;
    font.bold = (f.style & kFontBold) != 0;
    font.italic = (f.style & kFontItalic) != 0;
    font.underline = (f.style & kFontUnderline) != 0;
    font.strikeOut = (f.style & kFontStrikeOut) != 0;
  }
  const int x = state_.originX + entry.number1;
  const int y = state_.originY + entry.number2;
  // The text is drawn twice: on the window's surface to appear at once, and in `picture` because
  // the next flush copies that over the surface and would otherwise erase it.
  const Rect drawn = platform_.textPainter.Draw(window_.Surface(), x, y, text, font);
  window_.Present(drawn.Intersect(window_.Surface().Bounds()));
  platform_.textPainter.Draw(state_.picture, x, y, text, font);
  MarkPictureChanged();
}

}  // namespace selvarune
