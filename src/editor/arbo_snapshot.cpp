#include "editor/arbo_snapshot.h"

#include <cstddef>

namespace selvarune {
namespace {

ActionList CopyList(const ActionList& list) {
  ActionList copy;
  copy.reserve(list.size());
  for (const auto& entry : list) copy.push_back(entry->Clone());
  return copy;
}

bool SameCondition(const Condition* a, const Condition* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->kind == b->kind && a->parameter == b->parameter && a->variableCondition == b->variableCondition;
}

bool SameFont(const Font* a, const Font* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->faceName == b->faceName && a->style == b->style && a->height == b->height && a->size == b->size &&
         a->colour == b->colour;
}

bool SameEntry(const ActionEntry& a, const ActionEntry& b) {
  return a.kind == b.kind && a.text == b.text && a.number1 == b.number1 && a.number2 == b.number2 &&
         a.number3 == b.number3 && a.number4 == b.number4 && a.sceneName == b.sceneName &&
         SameCondition(a.condition.get(), b.condition.get()) && SameFont(a.font.get(), b.font.get());
}

bool SameList(const ActionList& a, const ActionList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameEntry(*a[i], *b[i])) return false;
  }
  return true;
}

bool SameScene(const Scene& a, const Scene& b) {
  if (a.name != b.name || a.surfaces.size() != b.surfaces.size()) return false;
  if (!SameList(a.init, b.init) || !SameList(a.term, b.term) || !SameList(a.glob, b.glob)) return false;
  for (std::size_t i = 0; i < a.surfaces.size(); ++i) {
    const Surface& s = *a.surfaces[i];
    const Surface& t = *b.surfaces[i];
    if (s.x1 != t.x1 || s.y1 != t.y1 || s.x2 != t.x2 || s.y2 != t.y2 || !SameList(s.actions, t.actions)) return false;
  }
  return true;
}

// The start scene as a place in the list: -1 for none.
std::ptrdiff_t StartIndex(const Arbo& arbo) {
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    if (arbo.scenes[i].get() == arbo.startScene) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void CopyInto(Arbo& into, const Arbo& from) {
  into.width = from.width;
  into.height = from.height;
  into.flags = from.flags;
  into.title = from.title;
  into.scenes.clear();
  into.scenes.reserve(from.scenes.size());
  for (const auto& scene : from.scenes) {
    auto copy = std::make_unique<Scene>(scene->name);
    copy->init = CopyList(scene->init);
    copy->term = CopyList(scene->term);
    copy->glob = CopyList(scene->glob);
    for (const auto& surface : scene->surfaces) {
      auto s = std::make_unique<Surface>();
      s->x1 = surface->x1;
      s->y1 = surface->y1;
      s->x2 = surface->x2;
      s->y2 = surface->y2;
      s->actions = CopyList(surface->actions);
      copy->surfaces.push_back(std::move(s));
    }
    into.scenes.push_back(std::move(copy));
  }
  into.ScenesChanged();
  const std::ptrdiff_t start = StartIndex(from);
  into.startScene = start < 0 ? nullptr : into.scenes[static_cast<std::size_t>(start)].get();
  into.globalActions = CopyList(from.globalActions);
  into.variables.clear();
  for (const auto& variable : from.variables) into.variables.push_back(std::make_unique<Variable>(*variable));
}

}  // namespace

std::unique_ptr<Arbo> CopyArbo(const Arbo& arbo) {
  auto copy = std::make_unique<Arbo>();
  copy->fileName = arbo.fileName;
  CopyInto(*copy, arbo);
  return copy;
}

bool SameArbo(const Arbo& a, const Arbo& b) {
  if (a.width != b.width || a.height != b.height || a.flags != b.flags || a.title != b.title) return false;
  if (StartIndex(a) != StartIndex(b) || a.scenes.size() != b.scenes.size()) return false;
  if (a.variables.size() != b.variables.size() || !SameList(a.globalActions, b.globalActions)) return false;
  for (std::size_t i = 0; i < a.variables.size(); ++i) {
    if (a.variables[i]->name != b.variables[i]->name || a.variables[i]->initialValue != b.variables[i]->initialValue) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.scenes.size(); ++i) {
    if (!SameScene(*a.scenes[i], *b.scenes[i])) return false;
  }
  return true;
}

void RestoreArbo(Arbo& arbo, const Arbo& snapshot) { CopyInto(arbo, snapshot); }

}  // namespace selvarune
