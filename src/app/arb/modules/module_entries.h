#pragma once
// The entry points of the modules selvarune-arb loads only when a command needs
// them, so that the commands touching no media or drawing start without
// loading FFmpeg, FluidSynth or Graphviz. Plain C, so that nothing of C++
// (exceptions, allocators) crosses between the program and a module.

#include <cstddef>

extern "C" {

// The media file types this installation plays, one bit per MediaFileType.
using SelvaruneProbeMediaEntry = unsigned (*)();
constexpr const char* kProbeMediaEntryName = "SelvaruneProbeMedia";

// Lays out and draws DOT text (`png` zero: SVG); hands the drawing, or the
// French error text, to `take`; returns 0 for a drawing, 1 for an error.
using SelvaruneTakeBytes = void (*)(void* into, const char* bytes, std::size_t size);
using SelvaruneRenderGraphEntry = int (*)(const char* dot, std::size_t size, int png, SelvaruneTakeBytes take,
                                          void* into);
constexpr const char* kRenderGraphEntryName = "SelvaruneRenderGraph";
// Exports FILE.arb into OUT for the web with the web player found from the
// program's path; hands every line the command prints (MESSAGE:, CONVERTED:,
// NOT CONVERTED:, WARNING:, TOTAL:) or the error text to `take`; returns the
// command's exit code (2 for an error, its text handed over).
using SelvaruneExportWebEntry = int (*)(const char* arbo, const char* out, const char* programPath, int singleFile,
                                        SelvaruneTakeBytes take, void* into);
constexpr const char* kExportWebEntryName = "SelvaruneExportWeb";

// A Text action's text and font (windows-1252), measured as the player draws
// it: the width and height of its box.
struct SelvaruneTextToMeasure {
  const char* faceName;
  int height;  // pixels; negative: character height without leading
  int bold, italic, underline, strikeOut;
  const char* text;
  std::size_t size;
};
using SelvaruneMeasureTextEntry = void (*)(const SelvaruneTextToMeasure* text, int* width, int* height);
constexpr const char* kMeasureTextEntryName = "SelvaruneMeasureText";
}
