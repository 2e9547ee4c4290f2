/*
 * Checks an arbo list by list, then scene by scene, showing each problem in a box as soon as it is
 * found. Checker gathers the scene names when built; Run then walks the titled lists, reporting
 * jumps to unknown names and noting in Sources who jumps where. Isolated scenes come last, because
 * they are known only once the jumps of every list have been noted.
 */
#include "model/integrity_check.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/entry_kinds.h"
#include "model/list_titles.h"
#include "model/unwritable_texts.h"
#include "platform/application.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Who leads to a scene name: the global list, or which scenes' lists. Only two
// distinct source scenes need remembering to tell whether one other than a
// given scene exists.
struct Sources {
  bool fromGlobal = false;
  const Scene* first = nullptr;
  bool severalScenes = false;

  void Add(const Scene* source) {
    if (source == nullptr) {
      fromGlobal = true;
    } else if (first == nullptr) {
      first = source;
    } else if (first != source) {
      severalScenes = true;
    }
  }
  // A scene's jumps to itself do not count. If only ACCUEIL jumps to ACCUEIL, `first` is ACCUEIL
  // and the answer for it is false; a second source scene makes it true whatever `otherThan` is,
  // since two distinct scenes cannot both be that one.
  bool ReachFrom(const Scene* otherThan) const {
    return fromGlobal || severalScenes || (first != nullptr && first != otherThan);
  }
};

class Checker {
 public:
  Checker(const Arbo& arbo, MessageBoxes& boxes, const Application& application)
      : arbo_(arbo), boxes_(boxes), caption_(application.Title()) {
    // The set holds views into the scenes' own names, so the arbo must stay unchanged while the
    // checker lives.
    for (const auto& scene : arbo.scenes) names_.insert(scene->name.View());
  }

  void Run() {
    if (!arbo_.scenes.empty() && !HasStartScene())
      Show(SELVARUNE_TEXT("Model", "Scène de départ pointe sur inexistante"));
    for (const std::string& problem : UnwritableSettings(arbo_)) Show(problem);
    ForEachTitledList(arbo_, [this](const ActionList& list, const std::string& title, const Scene* owner) {
      CheckList(list, title + "\n", owner);
    });
    for (const auto& scene : arbo_.scenes) {
      if (!IsReachable(*scene))
        Show(WithArguments(SELVARUNE_TEXT("Model", "%1\nScène isolée (jamais solicitée)"), {scene->name.Str()}));
    }
  }

  std::size_t Shown() const { return shown_; }

 private:
  bool HasStartScene() const {
    // Compared by address, not by name: a null start scene, or one outside the arbo's list, counts
    // as missing.
    for (const auto& scene : arbo_.scenes) {
      if (scene.get() == arbo_.startScene) return true;
    }
    return false;
  }

  void CheckList(const ActionList& list, const std::string& prefix, const Scene* owner) {
    for (const auto& entry : list) {
      for (const std::string& problem : UnwritableTexts(*entry)) Show(prefix + problem);
      if (!IsJump(entry->kind)) continue;
      const std::string_view target = entry->sceneName.View();
      // Noted even when no scene has that name: IsReachable looks up existing scenes only, so such
      // a record changes nothing.
      sources_[std::string(target)].Add(owner);
      if (names_.count(target) == 0) {
        Show(prefix + WithArguments(SELVARUNE_TEXT("Model", "Scène %1 solicitée mais inexistante"), {target}));
      }
    }
  }

  bool IsReachable(const Scene& scene) const {
    if (&scene == arbo_.startScene) return true;
    const auto found = sources_.find(scene.name.Str());
    return found != sources_.end() && found->second.ReachFrom(&scene);
  }

  void Show(std::string_view text) {
    ++shown_;
    boxes_.Show(text, caption_, BoxButtons::Ok, BoxIcon::None);
  }

  const Arbo& arbo_;
  MessageBoxes& boxes_;
  std::string caption_;
  std::size_t shown_ = 0;
  std::unordered_set<std::string_view> names_;
  std::unordered_map<std::string, Sources> sources_;
};

}  // namespace

std::size_t CheckIntegrity(const Arbo& arbo, MessageBoxes& boxes, const Application& application) {
  Checker checker(arbo, boxes, application);
  checker.Run();
  return checker.Shown();
}

}  // namespace selvarune
