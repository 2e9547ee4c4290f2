#pragma once
// The player: runs an arbo in a run window. The window system reaches it through
// RunEvents; Goto, Call, Return and the other actions change only the run state
// and the variables' current values, never the arbo's structure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "expr/formula_context.h"
#include "model/arbo.h"
#include "model/cursor_table.h"
#include "platform/platform.h"
#include "platform/run_events.h"
#include "platform/windows1252_literal.h"
#include "player/run_state.h"

namespace selvarune {

class RunWindow;

// The memory of a picture of that size, 32 bits a pixel.
constexpr std::size_t PixelBytes(std::int64_t width, std::int64_t height) noexcept {
  return width <= 0 || height <= 0 ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// What a run drew for the visitor to see: a text (formulas computed) or a
// picture file (its name as the arbo writes it), where it went in arbo
// coordinates. A picture's place is its top-left corner.
struct Drawing {
  enum class Kind { Text, Picture } kind = Kind::Text;
  std::string content;  // windows-1252
  Rect area;
};

// What the player keeps per media device between actions.
struct MediaDeviceState {
  ShortString openFile;  // the file last asked for; never set for CD audio
  bool looping = false;
  bool reportsOn = false;
  Rect controlBar;  // where its control bar shows, client coordinates; kept across runs
};

class Player : public RunEvents {
 public:
  // The cursor table's loaded marks live as long as this object: keep one
  // player for the life of the process.
  Player(Arbo& arbo, const Platform& platform, RunWindow& window);

  // How deep Init and Term lists may nest through Goto, Call and Return before
  // the run gives up on the event: a list that leads back to itself never ends,
  // but a chain of thousands of scenes does. (A list begun again in the state it
  // began in is stopped at once: see RunList.) The thread that runs the player
  // needs the stack for it (platform/desktop/large_stack.h).
  static constexpr int kMaxListNesting = 10000;
  // A browser's own call stack holds about 650 nested lists (Chromium; Firefox
  // more): past it the page dies instead of showing the box. 256 leaves room
  // for what runs at the deepest list (an event, a box, an effect).
  static constexpr int kMaxListNestingInBrowser = 256;
  // The memory budgets of a run: the pieces of the picture saved by Calls not
  // yet Returned from, and the run's lasting picture (its window surface is at
  // most the screen's size).
  static constexpr std::size_t kMaxSavedAreaBytes = std::size_t{256} << 20;
  static constexpr std::size_t kMaxPictureBytes = std::size_t{1} << 30;
  // A memo text (ShowMemo) is read whole, and shown whole.
  static constexpr std::uint64_t kMaxMemoBytes = std::uint64_t{1} << 20;

  // RunEvents. Each runs one event's work to its end; an ArboError abandons the
  // rest of it and is shown in the standard error box.
  void Activated() override;
  void Closed() override;
  void MouseMoved(int x, int y) override;
  void MousePressed(MouseButton button) override;
  void MouseReleased(MouseButton button) override;
  void Clicked() override;
  void DoubleClicked() override;
  void CharacterTyped(unsigned char character) override;
  void KeyPressed(int virtualKey, KeyShifts shifts) override;
  void TimerTicked() override;
  void MediaReported(MediaDeviceId device, MediaOutcome outcome) override;
  int ModalResult() const override { return modalResult_; }
  const Bitmap& Picture() const override { return state_.picture; }

  // Repaints the window from `picture` at once.
  void FlushWindow();
  void RunList(const ActionList& list);
  void RunEntry(const ActionEntry& entry);
  void SelectCursor(int number);

  const RunState& State() const noexcept { return state_; }
  bool Running() const noexcept { return running_; }
  // Whether the run could not start (an empty drawing area, its picture beyond
  // the memory budget, or not to be had): the error box said why and the run asked to close.
  bool StartRefused() const noexcept { return !startProblem_.empty(); }
  const std::string& StartProblem() const noexcept { return startProblem_; }
  // The return code of the End that ended the run; none after Escape or a close.
  std::optional<int> EndReturnCode() const noexcept { return endReturnCode_; }
  const MediaDeviceState& MediaState(MediaDeviceId device) const noexcept;
  // Told the scene entered first and every other scene that Goto, Call or
  // Return make current.
  void SetSceneObserver(std::function<void(const Scene&)> observer) { sceneObserver_ = std::move(observer); }
  // Told every entry whose action is carried out (its test held), before the action.
  void SetEntryObserver(std::function<void(const ActionEntry&)> observer) { entryObserver_ = std::move(observer); }
  // The scene the next Activated starts from instead of the arbo's start scene
  // (once; null: the start scene).
  void StartNextRunAt(Scene* scene) noexcept { nextStartScene_ = scene; }
  // Whether an Escape that no key entry takes ends the run (by default it does).
  void SetEscapeEnds(bool ends) noexcept { escapeEnds_ = ends; }
  // Told every text and picture drawn, after it is drawn.
  void SetDrawingObserver(std::function<void(const Drawing&)> observer) { drawingObserver_ = std::move(observer); }

 private:
  void RunEvent(const std::function<void()>& work);
  void ShowEventError(std::string_view text);
  void MarkPictureChanged() noexcept { pictureChanged_ = true; }
  FormulaContext Formulas() noexcept { return {arbo_, platform_.system, platform_.display}; }
  void ShowInformation(std::string_view text);
  void EnterScene(Scene* scene);

  // Start and stop.
  void CheckColourDepth();
  void PlaceWindow();
  void StopMediaDevices();

  // Dispatch.
  void DispatchEvent(ConditionKind kind);
  bool WalkList(const ActionList& list, ConditionKind kind);
  bool PassOverSurfaces(ConditionKind kind, std::int16_t fromX, std::int16_t fromY, bool leaving);

  // Actions.
  void RunAction(const ActionEntry& entry);
  std::uint64_t NestingState(const ActionList& list) const;
  void GotoScene(const ActionEntry& entry);
  void CallScene(const ActionEntry& entry);
  void ReturnFromScene();
  void PopCallFrame();
  void PushCallFrame(CallFrame frame);
  void MakePicture();
  void ShowPictureAction(const ActionEntry& entry);
  void DrawText(const ActionEntry& entry);
  Scene* TargetScene(const ActionEntry& entry);

  // Media.
  MediaDeviceState& MediaStateOf(MediaDeviceId device) noexcept;
  void PlayMedia(const ActionEntry& entry);
  void PlayCD(const ActionEntry& entry);
  void MediaEnded(MediaDeviceId device, MediaOutcome outcome);
  void ShowMediaError(const MediaError& error);

  // Programs, routines, printing.
  void ExecCommand(std::string_view command, int mode);
  void RunRoutine(std::string_view routine);
  void AutoInstall(std::string_view group, std::string_view commandLine, std::string_view name,
                   std::string_view iconPath);
  void PrintPicture(int flags);
  std::string WithProgramDrive(std::string_view file) const;

  Arbo& arbo_;
  Platform platform_;
  RunWindow& window_;
  RunState state_;
  CursorTable cursorTable_;
  std::array<MediaDeviceState, 4> media_;
  int modalResult_ = kModalNone;
  std::optional<int> endReturnCode_;
  bool running_ = false;
  std::string startProblem_;                   // windows-1252
  std::optional<std::string> titleBeforeRun_;  // the application's title, given back at the close
  bool pictureChanged_ = false;
  Rect windowOuter_;  // empty in full screen
  int eventDepth_ = 0;
  int listDepth_ = 0;                                // RunList calls under way
  std::unordered_set<std::uint64_t> nestingStates_;  // the state each of them began in
  std::uint64_t framesReturnedTo_ = 0;               // call frames taken off so far
  std::function<void(const Scene&)> sceneObserver_;
  std::function<void(const ActionEntry&)> entryObserver_;
  Scene* nextStartScene_ = nullptr;
  bool escapeEnds_ = true;
  std::function<void(const Drawing&)> drawingObserver_;
};

}  // namespace selvarune
