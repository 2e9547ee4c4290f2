#include "model/script_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "model/entry_reader.h"
#include "model/text_operations.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// The section a section line opens; none for any other line.
std::optional<ListKind> SectionOf(std::string_view t) {
  // Every section keyword ends with its colon.
  if (t.empty() || t.back() != ':') return std::nullopt;
  constexpr std::pair<std::string_view, ListKind> kSections[] = {
      {"Init:", ListKind::Init}, {"Term:", ListKind::Term}, {"Glob:", ListKind::Glob}, {"Surface:", ListKind::Surface}};
  // The line is trimmed: its first byte is the keyword's first letter.
  for (const auto& [keyword, list] : kSections) {
    if (UpperAscii(t.front()) == UpperAscii(keyword.front()) && IsKeywordIgnoringSpaces(t, keyword)) return list;
  }
  return std::nullopt;
}

bool IsSceneHeader(std::string_view t) { return t.size() >= 2 && t.front() == '[' && t.back() == ']'; }

}  // namespace

ScriptReader::ScriptReader(Arbo& arbo, const ModelServices& services) : arbo_(arbo), services_(services) {}

ScriptLineKind ScriptReader::Line(std::string_view line) {
  ++lineNumber_;
  const std::string_view t = TrimSpacesView(line);
  if (t.empty()) return ScriptLineKind::Blank;
  if (t[0] == '#') return ScriptLineKind::Comment;
  if (const std::optional<ListKind> section = SectionOf(t)) {
    section_ = *section;
    // Before any scene header there is nowhere to put a surface: the
    // entries of this section are then dropped.
    if (section_ == ListKind::Surface) {
      surface_ = scene_ != nullptr ? &arbo_.AppendSurface(*scene_, arbo_.NewSurface()) : nullptr;
    }
    return ScriptLineKind::Section;
  }
  if (IsSceneHeader(t)) {
    if (scene_ != nullptr) {
      PlacePending();
      FitScene(*scene_);
    }
    scene_ = &arbo_.AppendScene(std::make_unique<Scene>(UpperCaseAscii(t.substr(1, t.size() - 2))));
    return ScriptLineKind::SceneHeader;
  }
  ActionList* const list = CurrentList();
  if (list != pendingList_) {
    PlacePending();
    pendingList_ = list;
  }
  const std::size_t reported = reading_.reports.size();
  const std::size_t held = pending_.size();
  AppendEntryLine(t, services_, reading_.reports, pending_, makers_);
  for (std::size_t i = reported; i < reading_.reports.size(); ++i) reading_.reports[i].line = lineNumber_;
  if (pending_.size() > held) {
    if (list == nullptr) pending_.resize(held);  // nowhere to put them
    return ScriptLineKind::Entries;
  }
  return Definition(t) ? ScriptLineKind::Definition : ScriptLineKind::Unread;
}

// The entries read since the list last changed go into it in one move, so that
// a list grows once instead of doubling entry by entry.
void ScriptReader::PlacePending() {
  if (pendingList_ != nullptr && !pending_.empty()) {
    ActionList& list = *pendingList_;
    const std::size_t size = list.size() + pending_.size();
    if (size > list.capacity()) list.reserve(std::max(size, 2 * list.size()));
    for (auto& entry : pending_) list.push_back(std::move(entry));
  }
  pending_.clear();
}

ScriptReading ScriptReader::Finish() {
  PlacePending();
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

bool ScriptReader::Definition(std::string_view t) {
  const std::string_view word = LeadingWordView(t);
  if (EqualsIgnoringAsciiCase(word, "DEFARBO")) {
    std::string_view argument[5];
    ArgumentViews(t, argument);
    arbo_.width = Low16(IntegerOr(argument[0], 640));
    arbo_.height = Low16(IntegerOr(argument[1], 480));
    startSceneName_ = UpperCaseAscii(argument[2]);
    arbo_.title = UpperCaseAscii(argument[3]);
    arbo_.flags = static_cast<std::uint16_t>(IntegerOr(argument[4], 0));
    return true;
  } else if (EqualsIgnoringAsciiCase(word, "DEFVAR")) {
    const std::string_view a = ArgumentViewAt(t, 1);
    const auto equals = a.find('=');
    if (equals != std::string_view::npos) {
      arbo_.AddVariable(TrimSpacesView(a.substr(0, equals)), TrimSpacesView(a.substr(equals + 1)));
    }
    return true;
  } else if (EqualsIgnoringAsciiCase(word, "DEFSURFACE")) {
    if (surface_ == nullptr) return true;
    std::string_view argument[4];
    ArgumentViews(t, argument);
    surface_->x1 = Low16(IntegerOr(argument[0], 10));
    surface_->y1 = Low16(IntegerOr(argument[1], 10));
    surface_->x2 = Low16(IntegerOr(argument[2], 20));
    surface_->y2 = Low16(IntegerOr(argument[3], 20));
    return true;
  }
  return false;
}

ScriptReading ReadScriptReporting(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  arbo.ClearArbo();
  ScriptReader reader(arbo, services);
  std::vector<ScriptLineKind> kinds;
  kinds.reserve(lines.size());
  for (const auto& line : lines) kinds.push_back(reader.Line(line));
  ScriptReading reading = reader.Finish();
  reading.lineKinds = std::move(kinds);
  return reading;
}

void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  ShowReports(ReadScriptReporting(arbo, lines, services).reports, services);
}

}  // namespace selvarune
