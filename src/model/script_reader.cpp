#include "model/script_reader.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "model/entry_reader.h"
#include "model/parts_at_once.h"
#include "model/text_operations.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

ScriptReader::ScriptReader(Arbo& arbo, const ModelServices& services) : arbo_(arbo), part_(services) {}

ScriptLineKind ScriptReader::Line(std::string_view line) {
  const ScriptLineKind kind = part_.Line(line);
  // Entries wait until where they go changes; a definition's text is the
  // caller's only until it returns.
  if (!part_.steps.empty() && part_.steps.back().kind != ScriptStep::Kind::Entries) Take(part_);
  return kind;
}

void ScriptReader::Take(ScriptPart& part) {
  for (ReaderReport& report : part.reports) {
    report.line += lineNumber_;
    reading_.reports.push_back(std::move(report));
  }
  lineNumber_ += part.lineCount;
  part.Seal();
  for (ScriptStep& step : part.steps) TakeStep(step);
  part.Clear();
}

void ScriptReader::TakeStep(ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Entries: {
      ActionList* const list = CurrentList();
      if (list == nullptr) return;  // nowhere to put them: they go with the part
      if (list->empty()) {
        *list = std::move(step.entries);
        return;
      }
      // In one move, so that a list grows once instead of doubling entry by entry.
      const std::size_t size = list->size() + step.entries.size();
      if (size > list->capacity()) list->reserve(std::max(size, 2 * list->size()));
      for (auto& entry : step.entries) list->push_back(std::move(entry));
      return;
    }
    case ScriptStep::Kind::Section:
      section_ = step.section;
      // Before any scene header there is nowhere to put a surface: the
      // entries of this section are then dropped.
      if (section_ == ListKind::Surface) {
        surface_ = scene_ != nullptr ? &arbo_.AppendSurface(*scene_, arbo_.NewSurface()) : nullptr;
      }
      return;
    case ScriptStep::Kind::Scene:
      if (scene_ != nullptr) FitScene(*scene_);
      scene_ = &arbo_.AppendScene(std::move(step.scene));
      return;
    case ScriptStep::Kind::Definition: Definition(step.text); return;
  }
}

ScriptReading ScriptReader::Finish() {
  Take(part_);
  if (scene_ != nullptr) FitScene(*scene_);
  arbo_.scenes.shrink_to_fit();
  arbo_.globalActions.shrink_to_fit();
  arbo_.variables.shrink_to_fit();
  arbo_.startScene = nullptr;
  for (const auto& scene : arbo_.scenes) {
    if (scene->name == startSceneName_) arbo_.startScene = scene.get();
  }
  if (arbo_.startScene == nullptr && !arbo_.scenes.empty()) {
    reading_.reports.push_back(
        {0, ReportKind::NoStartScene, SELVARUNE_TEXT("Model", "Erreur scene de départ:Aucune ou mauvais nom")});
  }
  return std::move(reading_);
}

// A read arbo mostly stays as read: a scene's lists give back their growth
// room once the scene is complete.
void ScriptReader::FitScene(Scene& scene) {
  scene.init.shrink_to_fit();
  scene.term.shrink_to_fit();
  scene.glob.shrink_to_fit();
  scene.surfaces.shrink_to_fit();
  for (const auto& surface : scene.surfaces) surface->actions.shrink_to_fit();
}

// Where entry lines go; none for a scene section before any scene header.
ActionList* ScriptReader::CurrentList() {
  switch (section_) {
    case ListKind::Global: return &arbo_.globalActions;
    case ListKind::Init: return scene_ != nullptr ? &scene_->init : nullptr;
    case ListKind::Term: return scene_ != nullptr ? &scene_->term : nullptr;
    case ListKind::Glob: return scene_ != nullptr ? &scene_->glob : nullptr;
    case ListKind::Surface: return surface_ != nullptr ? &surface_->actions : nullptr;
  }
  return nullptr;
}

void ScriptReader::Definition(std::string_view t) {
  const std::string_view word = LeadingWordView(t);
  if (EqualsIgnoringAsciiCase(word, "DEFARBO")) {
    std::string_view argument[5];
    ArgumentViews(t, argument);
    arbo_.width = Low16(IntegerOr(argument[0], 640));
    arbo_.height = Low16(IntegerOr(argument[1], 480));
    startSceneName_ = UpperCaseAscii(argument[2]);
    arbo_.title = UpperCaseAscii(argument[3]);
    arbo_.flags = static_cast<std::uint16_t>(IntegerOr(argument[4], 0));
  } else if (EqualsIgnoringAsciiCase(word, "DEFVAR")) {
    const std::string_view a = ArgumentViewAt(t, 1);
    const auto equals = a.find('=');
    if (equals != std::string_view::npos) {
      arbo_.AddVariable(TrimSpacesView(a.substr(0, equals)), TrimSpacesView(a.substr(equals + 1)));
    }
  } else if (EqualsIgnoringAsciiCase(word, "DEFSURFACE")) {
    if (surface_ == nullptr) return;
    std::string_view argument[4];
    ArgumentViews(t, argument);
    surface_->x1 = Low16(IntegerOr(argument[0], 10));
    surface_->y1 = Low16(IntegerOr(argument[1], 10));
    surface_->x2 = Low16(IntegerOr(argument[2], 20));
    surface_->y2 = Low16(IntegerOr(argument[3], 20));
  }
}

ScriptReading ReadScriptReporting(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  std::size_t bytes = 0;
  for (const auto& line : lines) bytes += line.Size() + 2;
  return ReadScriptInParts(arbo, lines, services, ScriptPartCount(bytes));
}

ScriptReading ReadScriptInParts(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services,
                                std::size_t partCount) {
  arbo.ClearArbo();
  ScriptReader reader(arbo, services);
  std::vector<ScriptLineKind> kinds(lines.size());
  std::deque<ScriptPart> parts;  // each keeps its records' makers where they are
  for (std::size_t i = 0; i < partCount; ++i) parts.emplace_back(services);
  // Each part writes the kinds of its own lines only.
  ForEachPartAtOnce(
      partCount,
      [&](std::size_t i) {
        const std::size_t end = lines.size() * (i + 1) / partCount;
        for (std::size_t line = lines.size() * i / partCount; line < end; ++line)
          kinds[line] = parts[i].Line(lines[line]);
      },
      [&](std::size_t i) { reader.Take(parts[i]); });
  ScriptReading reading = reader.Finish();
  reading.lineKinds = std::move(kinds);
  return reading;
}

void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  ShowReports(ReadScriptReporting(arbo, lines, services).reports, services);
}

}  // namespace selvarune
