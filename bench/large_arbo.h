#pragma once
// Arbos of any number of scenes for the analysis benchmarks: each scene has a
// Goto on a key, a Goto on the timer, a Return, and a zone with a Call and a
// variable change; the jumps reach scenes far apart.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/script_reader.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"

namespace selvarune {

inline std::vector<ShortString> LargeScript(int scenes) {
  const auto name = [scenes](long i) {
    char text[16];
    std::snprintf(text, sizeof text, "S%06ld", i % scenes);
    return std::string(text);
  };
  std::vector<ShortString> lines = {"DefArbo(640,480,S000000,Grand,1)", "DefVar(X=0)"};
  for (long i = 0; i < scenes; ++i) {
    lines.emplace_back("[" + name(i) + "]");
    lines.emplace_back("Glob:");
    lines.emplace_back("si Clavier(13) Goto(" + name(i + 1) + ",)");
    lines.emplace_back("si Every(5) Goto(" + name(i * 7 + 3) + ",)");
    lines.emplace_back("si Clavier(27) Return()");
    lines.emplace_back("Surface:");
    lines.emplace_back("DefSurface(0,0,99,99)");
    lines.emplace_back("si ClicG Call(" + name(i * 13 + 11) + ",,0,0,99,99)");
    lines.emplace_back("si ClicDUp ReDefVar(X=X+1)");
  }
  return lines;
}

// The services a reader without a window uses, its messages dropped.
struct QuietModelServices {
  std::ostringstream quiet;
  PrintingMessageBoxes boxes{quiet};
  StaticApplication application;
  KnownFontCatalog fonts;
  ModelServices services{boxes, application, fonts};
};

inline void ReadLargeArbo(Arbo& arbo, const std::vector<ShortString>& script) {
  QuietModelServices quiet;
  ReadScript(arbo, script, quiet.services);
}

}  // namespace selvarune
