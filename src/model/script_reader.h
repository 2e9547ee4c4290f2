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

namespace selvarune {

// How the reader took a line: Unread lines give nothing (neither blank nor a
// comment, a section keyword, a scene header, a definition or an entry).
enum class ScriptLineKind : std::uint8_t { Blank, Comment, Section, SceneHeader, Entries, Definition, Unread };

struct ScriptReading {
  std::vector<ReaderReport> reports;      // in line order; the start scene's at the end
  std::vector<ScriptLineKind> lineKinds;  // one per line
};

// Reads the lines into the arbo, nothing shown.
ScriptReading ReadScriptReporting(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services);
// The same, each report shown in its box.
void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services);

// The reading line by line, into an arbo that holds nothing yet.
class ScriptReader {
 public:
  ScriptReader(Arbo& arbo, const ModelServices& services);
  ScriptLineKind Line(std::string_view line);
  // The start scene and the lists fitted; the reports (lineKinds left empty).
  ScriptReading Finish();

 private:
  static void FitScene(Scene& scene);
  ActionList* CurrentList();
  void PlacePending();
  bool Definition(std::string_view t);  // whether the line is a definition, taken or not

  Arbo& arbo_;
  const ModelServices& services_;
  ScriptReading reading_;
  std::size_t lineNumber_ = 0;
  ListKind section_ = ListKind::Global;
  Scene* scene_ = nullptr;
  Surface* surface_ = nullptr;
  ShortString startSceneName_;
  EntryMakers makers_;
  EntryChain pending_;                 // read, not yet in their list
  ActionList* pendingList_ = nullptr;  // where they go
};

}  // namespace selvarune
