/*
 * Rebuilds an arbo from script lines taken one at a time. ScriptReading remembers the current
 * section, scene and surface between lines, since an entry line does not say where it belongs. A
 * line is tried as a section keyword, then as a scene header, then as entries, and last as a
 * definition. The start scene is named before the scenes exist, so its name is kept and Finish
 * turns it into a pointer after the last line.
 */
#include "model/script_reader.h"

#include <string>

#include "model/entry_reader.h"
#include "model/text_operations.h"
#include "platform/application.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

enum class Section { Global, Init, Term, Glob, Surface };

class ScriptReading {
 public:
  ScriptReading(Arbo& arbo, const ModelServices& services) : arbo_(arbo), services_(services) {}

  void Line(std::string_view line) {
    const std::string_view t = TrimSpacesView(line);
    if (t.empty() || t[0] == '#') return;
    // Every section keyword ends with its colon.
    const bool sectionLike = t.back() == ':';
    if (sectionLike && IsKeywordIgnoringSpaces(t, "Init:")) {
      section_ = Section::Init;
    } else if (sectionLike && IsKeywordIgnoringSpaces(t, "Term:")) {
      section_ = Section::Term;
    } else if (sectionLike && IsKeywordIgnoringSpaces(t, "Glob:")) {
      section_ = Section::Glob;
    } else if (sectionLike && IsKeywordIgnoringSpaces(t, "Surface:")) {
      section_ = Section::Surface;
      // Before any scene header there is nowhere to put a surface: the
      // entries of this section are then dropped.
      surface_ = scene_ != nullptr ? &arbo_.AppendSurface(*scene_, arbo_.NewSurface()) : nullptr;
    } else if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      // The next header marks the previous scene as complete; the last scene has no successor and
      // is fitted in Finish.
      if (scene_ != nullptr) FitScene(*scene_);
      // Scene names are put in upper case here and the start scene's name in Definition, so
      // "[Accueil]" and "accueil" in DefArbo meet as ACCUEIL.
      scene_ = &arbo_.AppendScene(std::make_unique<Scene>(UpperCaseAscii(t.substr(1, t.size() - 2))));
    } else {
      EntryChain chain = ReadEntryLine(t, services_);
      if (!chain.empty()) {
        if (ActionList* list = CurrentList()) AppendEntries(*list, std::move(chain));
      } else {
        // No entries came out, so the line may be a definition. A line with a refused condition
        // also arrives here and is ignored, because its first word is "si".
        Definition(t);
      }
    }
  }

  void Finish() {
    if (scene_ != nullptr) FitScene(*scene_);
    arbo_.scenes.shrink_to_fit();
    arbo_.globalActions.shrink_to_fit();
    arbo_.variables.shrink_to_fit();
    arbo_.startScene = nullptr;
    for (const auto& scene : arbo_.scenes) {
      // The search goes on after a match, so of several scenes with the same name the last becomes
      // the start scene.
      if (scene->name == startSceneName_) arbo_.startScene = scene.get();
    }
    // A script without scenes gives no message.
    if (arbo_.startScene == nullptr && !arbo_.scenes.empty()) {
      services_.messageBoxes.Show("Erreur scene de d\xE9part:Aucune ou mauvais nom", services_.application.Title(),
                                  BoxButtons::Ok, BoxIcon::Error);
    }
  }

 private:
  // A read arbo mostly stays as read: a scene's lists give back their growth
  // room once the scene is complete.
  static void FitScene(Scene& scene) {
    scene.init.shrink_to_fit();
    scene.term.shrink_to_fit();
    scene.glob.shrink_to_fit();
    scene.surfaces.shrink_to_fit();
    for (const auto& surface : scene.surfaces) surface->actions.shrink_to_fit();
  }

  // Where entry lines go; none for a scene section before any scene header.
  ActionList* CurrentList() {
    // The global list is always there; the others depend on a header or a "Surface:" line read
    // earlier.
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

  // A line that begins with any other word is ignored without a message.
  void Definition(std::string_view t) {
    const std::string_view word = LeadingWordView(t);
    if (EqualsIgnoringCase(word, "DEFARBO")) {
      std::string_view argument[5];
      ArgumentViews(t, argument);
      // 640 and 480 stand in when an argument is no number.
      arbo_.width = Low16(IntegerOr(argument[0], 640));
      arbo_.height = Low16(IntegerOr(argument[1], 480));
      startSceneName_ = UpperCaseAscii(argument[2]);
      arbo_.title = UpperCaseAscii(argument[3]);
      // The script holds the flags as a signed number; the cast turns "-1" back into 65535.
      arbo_.flags = static_cast<std::uint16_t>(IntegerOr(argument[4], 0));
    } else if (EqualsIgnoringCase(word, "DEFVAR")) {
      const std::string_view a = ArgumentViewAt(t, 1);
      // The first "=" separates, so the value may contain others: "A=B=C" gives the name A and the
      // value "B=C". Without one the line is dropped.
      const auto equals = a.find('=');
      if (equals == std::string_view::npos) return;
      arbo_.AddVariable(TrimSpacesView(a.substr(0, equals)), TrimSpacesView(a.substr(equals + 1)));
    } else if (EqualsIgnoringCase(word, "DEFSURFACE")) {
      // Applies to the surface opened last, so it has to come after its "Surface:" line.
      if (surface_ == nullptr) return;
      std::string_view argument[4];
      ArgumentViews(t, argument);
      surface_->x1 = Low16(IntegerOr(argument[0], 10));
      surface_->y1 = Low16(IntegerOr(argument[1], 10));
      surface_->x2 = Low16(IntegerOr(argument[2], 20));
      surface_->y2 = Low16(IntegerOr(argument[3], 20));
    }
  }

  Arbo& arbo_;
  const ModelServices& services_;
  Section section_ = Section::Global;
  // The arbo owns the scene and the surface. It holds them by pointer, so these addresses stay
  // valid while its vectors grow or are shrunk.
  Scene* scene_ = nullptr;
  Surface* surface_ = nullptr;
  ShortString startSceneName_;
};

}  // namespace

void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services) {
  // The old content goes first, whatever the lines turn out to hold.
  arbo.ClearArbo();
  ScriptReading reading(arbo, services);
  for (const auto& line : lines) reading.Line(line);
  reading.Finish();
}

}  // namespace selvarune
