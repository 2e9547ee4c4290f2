#pragma once
// Replaces the whole arbo with what script lines describe (written by
// WriteScript or typed by hand), telling how it took each line and what it
// has to report.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"
#include "model/entry_reader.h"
#include "model/model_services.h"
#include "model/reader_reports.h"
#include "model/script_part.h"

namespace selvarune {

struct ScriptReading {
  std::vector<ReaderReport> reports;      // in line order; the start scene's at the end
  std::vector<ScriptLineKind> lineKinds;  // one per line
};

// Reads the lines into the arbo, nothing shown. A large script is read in
// parts on several threads; the arbo, the reports and the kinds are those of
// reading it line by line.
ScriptReading ReadScriptReporting(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services);
// The same in that many parts (at least one), whatever the script's size.
ScriptReading ReadScriptInParts(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services,
                                std::size_t partCount);
// The same, each report shown in its box.
void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services);

// The reading line by line, into an arbo that holds nothing yet.
class ScriptReader {
 public:
  ScriptReader(Arbo& arbo, const ModelServices& services);
  ScriptLineKind Line(std::string_view line);
  // The lines of a part read elsewhere, as if they came next through Line;
  // leaves the part empty.
  void Take(ScriptPart& part);
  // The start scene and the lists fitted; the reports (lineKinds left empty).
  ScriptReading Finish();

 private:
  static void FitScene(Scene& scene);
  ActionList* CurrentList();
  void TakeStep(ScriptStep& step);
  void Definition(std::string_view t);

  Arbo& arbo_;
  ScriptReading reading_;
  std::size_t lineNumber_ = 0;
  ListKind section_ = ListKind::Global;
  Scene* scene_ = nullptr;
  Surface* surface_ = nullptr;
  ShortString startSceneName_;
  ScriptPart part_;  // Line's lines since a step that changed where entries go
};

}  // namespace selvarune
