#pragma once
// The page around the player, as C++ sees it: the canvas, the cursor, the page's
// dialogs, its media elements, new tabs and printing. Texts cross as UTF-8.
// The calls that wait (boxes, blocking plays, sleeps) suspend the run and come
// back when the page answers.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune::page {

// The canvas takes the run's size; `area` of `surface` is copied onto it.
void SetCanvasSize(int width, int height);
void Draw(const Bitmap& surface, const Rect& area);
void SetTitle(const std::string& title);
// "default", "wait", "crosshair", ... or a data URL of the cursor's picture.
void SetCursor(const std::string& css);

// Shows the page's box with `buttons` (their labels), waits for a click, and
// returns the index clicked, or -1 when the box was closed. `expected` (a
// test's answer, -1 for none) is marked on the box for the test's hand.
int ShowBox(const std::string& text, const std::string& caption, const std::vector<std::string>& buttons,
            const std::string& icon, int expected = -1);

// Draws `text` with the CSS `font` on the page's scratch canvas and returns
// its coverage, one byte per pixel, `width` x `height` (the text's box).
std::vector<std::uint8_t> TextCoverage(const std::string& text, const std::string& font, bool underline, bool strikeOut,
                                       int& width, int& height);

// Media elements, one per device number (0 sound, 1 MIDI, 2 video, 3 CD).
void MediaLoad(int device, const std::string& url, bool video);
// Plays from `milliseconds` to `length`, where the page reports the end (a MediaEnded event).
void MediaPlay(int device, double milliseconds, double length);
// Pauses and returns the position reached, in milliseconds.
double MediaHalt(int device);
void MediaShow(int device, int x, int y, bool visible);
// Waits until the play started last has ended (true when it failed).
bool MediaWaitEnded(int device);

// The memo box: read-only text with a vertical scroll bar over the canvas.
void ShowMemo(const Rect& bounds, const std::string& text);
void HideMemo();
// Control bar `number` at `bounds` over the canvas; its clicks come back as
// Bar events (the number and the button). `enabled`: one bit per button.
void ShowBar(int number, const Rect& bounds, bool visible);
void EnableBarButtons(int number, int enabled);

void StartTimer(int intervalMilliseconds);
void StopTimer();
void OpenInNewTab(const std::string& url);
void PrintCanvas();
// The time in milliseconds and the run paused until then.
double Now();
void SleepMilliseconds(int milliseconds);

}  // namespace selvarune::page

namespace selvarune::page {
// Asks the page to call back selvarune_web_event with the posted-work kind, as an event of its own.
void PostWork();
// The same with the delayed-work kind and `number`, `milliseconds` from now.
void PostWorkAfter(int milliseconds, int number);
// Shows the captions' lines (UTF-8, one per line) over the bottom of the canvas; empty hides them.
void ShowCaptions(const std::string& lines);
// The run is over with `code`; the page shows its end.
void Finished(int code);
}  // namespace selvarune::page
