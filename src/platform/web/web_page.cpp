/*
 * Carries the player's calls from C++ to the browser. Each function in the page namespace breaks
 * its arguments into numbers and pointers for a JavaScript body above it, which turns text
 * pointers into strings and, nearly always, calls a method of Module.page. Plain EM_JS bodies
 * return at once. The EM_ASYNC_JS ones (the box, the media wait, the sleep) suspend the C++ stack
 * until their promise settles, and the browser can handle other events meanwhile.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

// Each call hands over to the page's script (selvarune-page.js), which owns the
// canvas, the dialogs and the media elements.

// Each wait notes how much of the Asyncify stack its suspension took
// (Module.asyncifyPeak, for bench/web_budgets): the saved frames lie between
// the data's 12-byte header and its current position.
// clang-format off
EM_JS(void, js_note_suspension, (), {
  if (Asyncify.currData) Module.asyncifyPeak = Math.max(Module.asyncifyPeak || 0, HEAP32[Asyncify.currData >> 2] - Asyncify.currData - 12);
});
EM_JS(void, js_set_canvas_size, (int width, int height), { Module.page.setCanvasSize(width, height); });
// The pixels pointer is a byte offset into HEAPU8. The view is looked up at each call because
// Emscripten replaces it when the memory grows, so a view kept from an earlier call could be
// stale.
EM_JS(void, js_draw, (const void* pixels, int stride, int x, int y, int width, int height), {
  Module.page.draw(HEAPU8, pixels, stride, x, y, width, height);
});
EM_JS(void, js_set_title, (const char* title), { Module.page.setTitle(UTF8ToString(title)); });
EM_JS(void, js_set_cursor, (const char* css), { Module.page.setCursor(UTF8ToString(css)); });
// The texts become JavaScript strings before the await, so nothing reads C++ memory during the
// suspension. The note must stand between the await and the return: by then the frames are saved
// in the Asyncify data, and they are not yet rewound.
EM_ASYNC_JS(int, js_show_box, (const char* text, const char* caption, const char* buttons, const char* icon, int expected), {
  const chosen = await Module.page.showBox(UTF8ToString(text), UTF8ToString(caption),
                                          UTF8ToString(buttons).split("\n"), UTF8ToString(icon), expected);
  js_note_suspension();
  return chosen;
});
// Writes two ints, the width and then the height, so size must point to room for both. HEAP32
// counts in four-byte elements, hence the shift: address 1000 gives elements 250 and 251. Storing
// there cuts a fraction off.
EM_JS(int, js_text_size, (const char* text, const char* font, int* size), {
  const box = Module.page.textBox(UTF8ToString(text), UTF8ToString(font));
  HEAP32[size >> 2] = box.width;
  HEAP32[(size >> 2) + 1] = box.height;
  return 0;
});
// The page gets the raw memory and an offset, with no length to check against: out must hold width
// times height bytes.
EM_JS(void, js_text_coverage, (const char* text, const char* font, int underline, int strikeOut, void* out, int width, int height), {
  Module.page.textCoverage(UTF8ToString(text), UTF8ToString(font), underline, strikeOut, HEAPU8, out, width, height);
});
EM_JS(void, js_media_load, (int device, const char* url, int video), { Module.page.mediaLoad(device, UTF8ToString(url), video); });
EM_JS(void, js_media_play, (int device, double milliseconds, double length), {
  Module.page.mediaPlay(device, milliseconds, length);
});
EM_JS(double, js_media_halt, (int device), { return Module.page.mediaHalt(device); });
EM_JS(void, js_media_show, (int device, int x, int y, int visible), { Module.page.mediaShow(device, x, y, visible); });
EM_ASYNC_JS(int, js_media_wait_ended, (int device), {
  const failed = await Module.page.mediaWaitEnded(device);
  js_note_suspension();
  return failed;
});
// Waits on a browser timer rather than in a loop, so the page can paint and take input meanwhile.
// The browser may wake the run later than asked.
EM_ASYNC_JS(void, js_sleep, (int milliseconds), {
  await new Promise((resolve) => setTimeout(resolve, milliseconds));
  js_note_suspension();
});
EM_JS(void, js_show_memo, (int x, int y, int width, int height, const char* text), {
  Module.page.showMemo(x, y, width, height, UTF8ToString(text));
});
EM_JS(void, js_hide_memo, (), { Module.page.hideMemo(); });
EM_JS(void, js_show_bar, (int number, int x, int y, int width, int height, int visible), {
  Module.page.showBar(number, x, y, width, height, visible);
});
EM_JS(void, js_enable_bar_buttons, (int number, int enabled), { Module.page.enableBarButtons(number, enabled); });
EM_JS(void, js_start_timer, (int interval), { Module.page.startTimer(interval); });
EM_JS(void, js_stop_timer, (), { Module.page.stopTimer(); });
// Browsers may refuse a new tab that does not come from the user's own click or key. The call
// returns nothing to C++, whether the tab opened or not.
EM_JS(void, js_open_in_new_tab, (const char* url), { window.open(UTF8ToString(url), "_blank"); });
EM_JS(void, js_print_canvas, (), { Module.page.printCanvas(); });
// Counts from the page's start, with fractions, and does not jump when the system clock is set.
// Use it for differences, not for the time of day.
EM_JS(double, js_now, (), { return performance.now(); });
EM_JS(void, js_post_work, (), { Module.page.postWork(); });
EM_JS(void, js_post_work_after, (int milliseconds, int number), { Module.page.postWorkAfter(milliseconds, number); });
EM_JS(void, js_show_captions, (const char* lines), { Module.page.showCaptions(UTF8ToString(lines)); });
EM_JS(void, js_finished, (int code), { Module.page.finished(code); });
// clang-format on

namespace selvarune::page {

void SetCanvasSize(int width, int height) { js_set_canvas_size(width, height); }

void Draw(const Bitmap& surface, const Rect& area) {
  // Clipped so that the page never reads outside the surface: on a 640 x 480 surface, the area
  // (600, 400, 700, 500) becomes (600, 400, 640, 480), that is 40 x 80 pixels.
  const Rect part = area.Intersect(surface.Bounds());
  if (part.Width() <= 0 || part.Height() <= 0) return;
  // The pointer is the start of the whole surface, not of the part; the page finds the part from
  // its corner and the stride. The stride is the surface's width, so it counts pixels, not bytes.
  js_draw(surface.Data(), surface.Width(), part.left, part.top, part.Width(), part.Height());
}

void SetTitle(const std::string& title) { js_set_title(title.c_str()); }
void SetCursor(const std::string& css) { js_set_cursor(css.c_str()); }

// The labels cross as one text, "Yes" and "No" as "Yes\nNo", and the page's side splits it again.
// A label must therefore hold no line break: it would become two buttons and shift the index
// returned.
int ShowBox(const std::string& text, const std::string& caption, const std::vector<std::string>& buttons,
            const std::string& icon, int expected) {
  std::string labels;
  for (const std::string& label : buttons) labels += (labels.empty() ? "" : "\n") + label;
  return js_show_box(text.c_str(), caption.c_str(), labels.c_str(), icon.c_str(), expected);
}

// Asks the page twice: once for the size of the text's box, then for the coverage, written into a
// buffer of that size. Both calls must get the same text and font, or the buffer would not fit the
// box.
std::vector<std::uint8_t> TextCoverage(const std::string& text, const std::string& font, bool underline, bool strikeOut,
                                       int& width, int& height) {
  int size[2] = {0, 0};
  js_text_size(text.c_str(), font.c_str(), size);
  width = size[0];
  height = size[1];
  // Widened before the product, so that a large box does not overflow an int.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // A box without area has no bytes to fill, but its size still reaches the caller: 0 x 15 gives
  // an empty vector and a height of 15. The text painter measures a font's cell this way, with an
  // empty text.
  if (!coverage.empty())
    js_text_coverage(text.c_str(), font.c_str(), underline, strikeOut, coverage.data(), width, height);
  return coverage;
}

void MediaLoad(int device, const std::string& url, bool video) { js_media_load(device, url.c_str(), video); }
void MediaPlay(int device, double milliseconds, double length) { js_media_play(device, milliseconds, length); }
double MediaHalt(int device) { return js_media_halt(device); }
void MediaShow(int device, int x, int y, bool visible) { js_media_show(device, x, y, visible); }
bool MediaWaitEnded(int device) { return js_media_wait_ended(device) != 0; }
// The page takes a corner and a size where Rect holds edges: (10, 20, 110, 70) crosses as 10, 20,
// 100, 50. ShowBar does the same.
void ShowMemo(const Rect& bounds, const std::string& text) {
  js_show_memo(bounds.left, bounds.top, bounds.Width(), bounds.Height(), text.c_str());
}
void HideMemo() { js_hide_memo(); }
void ShowBar(int number, const Rect& bounds, bool visible) {
  js_show_bar(number, bounds.left, bounds.top, bounds.Width(), bounds.Height(), visible);
}
void EnableBarButtons(int number, int enabled) { js_enable_bar_buttons(number, enabled); }
void StartTimer(int intervalMilliseconds) { js_start_timer(intervalMilliseconds); }
void StopTimer() { js_stop_timer(); }
void OpenInNewTab(const std::string& url) { js_open_in_new_tab(url.c_str()); }
void PrintCanvas() { js_print_canvas(); }
double Now() { return js_now(); }
void PostWork() { js_post_work(); }
void PostWorkAfter(int milliseconds, int number) { js_post_work_after(milliseconds, number); }
void ShowCaptions(const std::string& lines) { js_show_captions(lines.c_str()); }
void Finished(int code) { js_finished(code); }
// A negative time counts as zero. Zero still goes through the timer and suspends the run, so the
// page gets its turn even then.
void SleepMilliseconds(int milliseconds) { js_sleep(milliseconds > 0 ? milliseconds : 0); }

}  // namespace selvarune::page
