#pragma once
// Script lines read without the arbo they go to: what each line is, the
// records it makes and the reports, kept as steps that ScriptReader takes in
// order. A part needs nothing but the services, so that the parts of one
// large script can be read on several threads at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"
#include "model/entry_makers.h"
#include "model/model_services.h"
#include "model/reader_reports.h"

namespace selvarune {

// How the reader took a line: Unread lines give nothing (neither blank nor a
// comment, a section keyword, a scene header, a definition or an entry).
enum class ScriptLineKind : std::uint8_t { Blank, Comment, Section, SceneHeader, Entries, Definition, Unread };

struct ScriptStep {
  enum class Kind : std::uint8_t { Entries, Section, Scene, Definition };
  Kind kind = Kind::Entries;
  ListKind section = ListKind::Global;  // Section
  ActionList entries;                   // Entries: of consecutive lines, in once the next step comes (Seal)
  std::unique_ptr<Scene> scene;         // Scene: named, still empty
  std::string_view text;                // Definition: the trimmed line, which must outlive the step
};

class ScriptPart {
 public:
  explicit ScriptPart(const ModelServices& services) : services_(&services) {}
  ScriptLineKind Line(std::string_view line);
  // The last step's entries into it, when they are its.
  void Seal();
  void Clear();

  std::vector<ScriptStep> steps;
  std::vector<ReaderReport> reports;  // numbered from the part's first line, 1
  std::size_t lineCount = 0;

 private:
  ScriptStep& NewStep(ScriptStep::Kind kind);

  EntryChain pending_;  // the last Entries step's, moved in at once: its list is made to size

  const ModelServices* services_;
  EntryMakers makers_;
};

}  // namespace selvarune
