#include "model/script_reader.h"

#include <string>

#include "model/entry_reader.h"
#include "model/text_operations.h"
#include "platform/application.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

enum class Section { Global, Init, Term, Glob, Surface };

bool EqualsIgnoringCase(std::string_view text, std::string_view keyword) {
  if (text.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (UpperCaseAscii(text[i]) != UpperCaseAscii(keyword[i])) return false;
  }
  return true;
}

std::int16_t Low16(std::int32_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

class ScriptReading {
 public:
  ScriptReading(Arbo& arbo, const ModelServices& services) : arbo_(arbo), services_(services) {}

  void Line(std::string_view line) {
    const ShortString t = TrimSpaces(line);
    if (t.Empty() || t[0] == '#') return;
    const ShortString u = RemoveSpaces(t);
    if (EqualsIgnoringCase(u, "Init:")) {
      section_ = Section::Init;
    } else if (EqualsIgnoringCase(u, "Term:")) {
      section_ = Section::Term;
    } else if (EqualsIgnoringCase(u, "Glob:")) {
      section_ = Section::Glob;
    } else if (EqualsIgnoringCase(u, "Surface:")) {
      section_ = Section::Surface;
      // Before any scene header there is nowhere to put a surface: the
      // entries of this section are then dropped.
      surface_ = scene_ != nullptr ? &arbo_.AppendSurface(*scene_, arbo_.NewSurface()) : nullptr;
    } else if (t.Size() >= 2 && t[0] == '[' && t[t.Size() - 1] == ']') {
      scene_ = &arbo_.AppendScene(std::make_unique<Scene>(UpperCaseAscii(t.View().substr(1, t.Size() - 2))));
    } else {
      EntryChain chain = ReadEntryLine(t, services_);
      if (!chain.empty()) {
        if (ActionList* list = CurrentList()) AppendEntries(*list, std::move(chain));
      } else {
        Definition(t);
      }
    }
  }

  void Finish() {
    arbo_.startScene = nullptr;
    for (const auto& scene : arbo_.scenes) {
      if (scene->name == startSceneName_) arbo_.startScene = scene.get();
    }
    if (arbo_.startScene == nullptr && !arbo_.scenes.empty()) {
      services_.messageBoxes.Show("Erreur scene de d\xE9part:Aucune ou mauvais nom", services_.application.Title(),
                                  BoxButtons::Ok, BoxIcon::Error);
    }
  }

 private:
  // Where entry lines go; none for a scene section before any scene header.
  ActionList* CurrentList() {
    switch (section_) {
      case Section::Global:
        return &arbo_.globalActions;
      case Section::Init:
        return scene_ != nullptr ? &scene_->init : nullptr;
      case Section::Term:
        return scene_ != nullptr ? &scene_->term : nullptr;
      case Section::Glob:
        return scene_ != nullptr ? &scene_->glob : nullptr;
      case Section::Surface:
        return surface_ != nullptr ? &surface_->actions : nullptr;
    }
    return nullptr;
  }

  void Definition(std::string_view t) {
    const ShortString word = LeadingWord(t);
    if (word == "DEFARBO") {
      arbo_.width = Low16(IntegerOr(ArgumentAt(t, 1), 640));
      arbo_.height = Low16(IntegerOr(ArgumentAt(t, 2), 480));
      startSceneName_ = UpperCaseAscii(ArgumentAt(t, 3));
      arbo_.title = UpperCaseAscii(ArgumentAt(t, 4));
      arbo_.flags = static_cast<std::uint16_t>(IntegerOr(ArgumentAt(t, 5), 0));
    } else if (word == "DEFVAR") {
      const ShortString a = ArgumentAt(t, 1);
      const auto equals = a.View().find('=');
      if (equals == std::string_view::npos) return;
      arbo_.AddVariable(TrimSpaces(a.View().substr(0, equals)), TrimSpaces(a.View().substr(equals + 1)));
    } else if (word == "DEFSURFACE") {
      if (surface_ == nullptr) return;
      surface_->x1 = Low16(IntegerOr(ArgumentAt(t, 1), 10));
      surface_->y1 = Low16(IntegerOr(ArgumentAt(t, 2), 10));
      surface_->x2 = Low16(IntegerOr(ArgumentAt(t, 3), 20));
      surface_->y2 = Low16(IntegerOr(ArgumentAt(t, 4), 20));
    }
  }

  Arbo& arbo_;
  const ModelServices& services_;
  Section section_ = Section::Global;
  Scene* scene_ = nullptr;
  Surface* surface_ = nullptr;
  ShortString startSceneName_;
};

}  // namespace

void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  arbo.ClearArbo();
  ScriptReading reading(arbo, services);
  for (const auto& line : lines) reading.Line(line);
  reading.Finish();
}

}  // namespace selvarune
