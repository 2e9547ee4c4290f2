/*
 * Holds the operations on the arbo's records: pooled allocation, font measures, copying and
 * comparing entries, and edits to the lists of scenes, surfaces, variables and actions. The lists
 * own their records through unique_ptr, so a record keeps its address while its list grows or
 * shifts, and removing it destroys it. FindScene works through a name index built on demand; edits
 * to the scene list made here mark it out of date through ScenesChanged, and code that edits
 * scenes directly must do the same.
 */
#include "model/arbo.h"

#include <algorithm>
#include <map>
#include <string>

#include "model/slot_pool.h"

namespace selvarune {
namespace {

// A display that reports no resolution gets the usual one.
int UsablePixelsPerInch(int pixelsPerInch) { return pixelsPerInch > 0 ? pixelsPerInch : Font::kDefaultPixelsPerInch; }

// Finds the record by address, not by content, and destroys it; the caller's pointer is dead
// afterwards. A record that is not in the list changes nothing.
template <typename T>
void EraseRecord(std::vector<std::unique_ptr<T>>& list, const T* record) {
  const auto it = std::find_if(list.begin(), list.end(), [record](const auto& p) { return p.get() == record; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Each new and delete pair must stay together: make_unique and unique_ptr use them without naming
// them, and memory taken from the pool has to go back to the same pool.
void* Condition::operator new(std::size_t size) { return PooledRecord<Condition>::Allocate(size); }
void Condition::operator delete(void* record, std::size_t size) noexcept {
  PooledRecord<Condition>::Free(record, size);
}
void* Font::operator new(std::size_t size) { return PooledRecord<Font>::Allocate(size); }
void Font::operator delete(void* record, std::size_t size) noexcept { PooledRecord<Font>::Free(record, size); }
void* ActionEntry::operator new(std::size_t size) { return PooledRecord<ActionEntry>::Allocate(size); }
void ActionEntry::operator delete(void* record, std::size_t size) noexcept {
  PooledRecord<ActionEntry>::Free(record, size);
}
void* Surface::operator new(std::size_t size) { return PooledRecord<Surface>::Allocate(size); }
void Surface::operator delete(void* record, std::size_t size) noexcept { PooledRecord<Surface>::Free(record, size); }
void* Scene::operator new(std::size_t size) { return PooledRecord<Scene>::Allocate(size); }
void Scene::operator delete(void* record, std::size_t size) noexcept { PooledRecord<Scene>::Free(record, size); }

void Font::SetSize(std::int16_t points, int pixelsPerInch) {
  size = points;
  pixelsPerInch = UsablePixelsPerInch(pixelsPerInch);
  // The platform's meaning of a negative height: the character height without leading.
  // Rounded half away from zero, as the window system's own scaling does.
  const long product = static_cast<long>(points) * pixelsPerInch;
  // 36 is half of 72, the points in an inch, and takes the product's sign because division cuts
  // towards zero. 10 points at 96 pixels per inch give (960 + 36) / 72 = 13, stored as -13, the
  // default height.
  const long pixels = product >= 0 ? (product + 36) / 72 : (product - 36) / 72;
  height = static_cast<std::int16_t>(-pixels);
}

// The height keeps its sign while the size comes from its magnitude: -13 and 13 at 96 pixels per
// inch both give (936 + 48) / 96 = 10 points.
void Font::SetHeight(std::int16_t pixels, int pixelsPerInch) {
  height = pixels;
  pixelsPerInch = UsablePixelsPerInch(pixelsPerInch);
  const long magnitude = pixels < 0 ? -static_cast<long>(pixels) : pixels;
  size = static_cast<std::int16_t>((magnitude * 72 + pixelsPerInch / 2) / pixelsPerInch);
}

// The fields are copied one by one because the owning pointers rule out a plain copy. A field
// added to ActionEntry must be added here and in SameEntry.
std::unique_ptr<ActionEntry> ActionEntry::Clone() const {
  auto copy = std::make_unique<ActionEntry>();
  if (condition) copy->condition = std::make_unique<Condition>(*condition);
  copy->kind = kind;
  copy->text = text;
  copy->number1 = number1;
  copy->number2 = number2;
  copy->number3 = number3;
  copy->number4 = number4;
  copy->sceneName = sceneName;
  if (font) copy->font = std::make_unique<Font>(*font);
  return copy;
}

namespace {

// Two missing conditions are equal; a missing one and a present one are not.
bool SameCondition(const Condition* a, const Condition* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->kind == b->kind && a->parameter == b->parameter && a->variableCondition == b->variableCondition;
}

// Height is compared as well as size, since heights of opposite sign can share one size.
bool SameFont(const Font* a, const Font* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->faceName == b->faceName && a->style == b->style && a->height == b->height && a->size == b->size &&
         a->colour == b->colour;
}

}  // namespace

bool SameEntry(const ActionEntry& a, const ActionEntry& b) {
  return a.kind == b.kind && a.text == b.text && a.number1 == b.number1 && a.number2 == b.number2 &&
         a.number3 == b.number3 && a.number4 == b.number4 && a.sceneName == b.sceneName &&
         SameCondition(a.condition.get(), b.condition.get()) && SameFont(a.font.get(), b.font.get());
}

void Arbo::NewArbo(ShortString newFileName, std::int16_t newWidth, std::int16_t newHeight, Scene* newStartScene,
                   std::vector<std::unique_ptr<Scene>> newScenes, ActionList newGlobalActions, ShortString newTitle,
                   std::uint16_t newFlags) {
  fileName = std::move(newFileName);
  width = newWidth;
  height = newHeight;
  scenes = std::move(newScenes);
  // Needed even when the new list is as long as the old one, a case that FindScene's comparison of
  // sizes would miss.
  ScenesChanged();
  // The pointer given by the caller stays good after the move: the list's owners moved, not the
  // scenes themselves.
  startScene = newStartScene;
  globalActions = std::move(newGlobalActions);
  title = std::move(newTitle);
  flags = newFlags;
}

void Arbo::ClearArbo() {
  // Head first, as RemoveScene would, without shifting the rest at every step.
  startScene = nullptr;
  // Taken out first, so that the arbo's own list is already empty while the scenes are destroyed.
  std::vector<std::unique_ptr<Scene>> old = std::move(scenes);
  scenes.clear();
  for (auto& scene : old) scene.reset();
  ScenesChanged();
  globalActions.clear();
  ClearVariables();
}

// Null has two meanings, told apart by sceneIndexBuilt_: still true, the index has no such name;
// now false, the entry was out of date and FindScene must rebuild.
Scene* Arbo::LookUpScene(std::string_view name) const {
  const auto found = sceneIndex_.find(name);
  if (found == sceneIndex_.end()) return nullptr;
  // A stale position never reaches a wrong record: the name must still be there.
  if (found->second < scenes.size() && scenes[found->second]->name == name) return scenes[found->second].get();
  sceneIndexBuilt_ = false;
  return nullptr;
}

// Changes the mutable index although it is const, so calls from several threads need a lock. If
// scene A is renamed B without ScenesChanged, looking up B in the old index gives none, while
// looking up A exposes the stale entry and causes a rebuild.
Scene* Arbo::FindScene(std::string_view name) const {
  if (sceneIndexBuilt_ && indexedScenes_ == scenes.size()) {
    Scene* scene = LookUpScene(name);
    // A miss in an index still held valid is final, so unknown names do not cause a rebuild at
    // every lookup.
    if (sceneIndexBuilt_) return scene;
  }
  sceneIndex_.clear();
  sceneIndex_.reserve(scenes.size());
  // try_emplace keeps the position already stored, so the first of several scenes with one name is
  // found.
  for (std::size_t i = 0; i < scenes.size(); ++i) sceneIndex_.try_emplace(scenes[i]->name.Str(), i);
  indexedScenes_ = scenes.size();
  sceneIndexBuilt_ = true;
  return LookUpScene(name);
}

Scene& Arbo::AppendScene(std::unique_ptr<Scene> scene) {
  scenes.push_back(std::move(scene));
  ScenesChanged();
  return *scenes.back();
}

void Arbo::RemoveScene(Scene* scene) {
  if (scenes.empty() || scene == nullptr) return;
  // Cleared before the scene is destroyed, so startScene never points at a dead record. Jumps
  // naming the scene are left as they are.
  if (startScene == scene) startScene = nullptr;
  EraseRecord(scenes, scene);
  ScenesChanged();
}

// The middle third each way: in 640 by 480 the corners are (213, 160) and (426, 320). The surface
// belongs to the caller until it is passed to AppendSurface.
std::unique_ptr<Surface> Arbo::NewSurface() const {
  auto surface = std::make_unique<Surface>();
  surface->x1 = static_cast<std::int16_t>(width / 3);
  surface->y1 = static_cast<std::int16_t>(height / 3);
  surface->x2 = static_cast<std::int16_t>(2 * (width / 3));
  surface->y2 = static_cast<std::int16_t>(2 * (height / 3));
  return surface;
}

// The new surface takes the last zone number, so the names of the zones before it stay right.
Surface& Arbo::AppendSurface(Scene& scene, std::unique_ptr<Surface> surface) {
  scene.surfaces.push_back(std::move(surface));
  return *scene.surfaces.back();
}

void Arbo::RemoveSurface(Scene& scene, Surface* surface) {
  const auto place = std::find_if(scene.surfaces.begin(), scene.surfaces.end(),
                                  [surface](const auto& held) { return held.get() == surface; });
  if (place == scene.surfaces.end()) return;
  // Zone numbers are positions plus one. This is worked out before the erase, which makes the
  // iterator invalid.
  const int number = static_cast<int>(place - scene.surfaces.begin()) + 1;
  scene.surfaces.erase(place);
  if (scene.access == nullptr) return;
  // Map keys cannot be changed in place, so a new map is filled. With names for zones 1, 2 and 3,
  // removing the second surface drops name 2 and turns 3 into 2.
  std::map<int, std::string> kept;
  for (auto& [zone, name] : scene.access->zoneNames) {
    if (zone != number) kept.emplace(zone > number ? zone - 1 : zone, std::move(name));
  }
  scene.access->zoneNames = std::move(kept);
  if (scene.access->Empty()) scene.access.reset();
}

// The name is cut to 10 characters, so "PointsTotaux" is stored as "PointsTota". Names already
// present are not looked for: a second variable of the same name is simply added.
Variable& Arbo::AddVariable(std::string_view name, std::string_view value) {
  auto variable = std::make_unique<Variable>();
  variable->name = name.substr(0, kMaxVariableName);
  variable->initialValue = value;
  variable->currentValue = variable->initialValue;
  variables.push_back(std::move(variable));
  return *variables.back();
}

// Compares with the stored name, so a longer name must be given as AddVariable cut it.
void Arbo::RemoveVariable(std::string_view name) {
  const auto it = std::find_if(variables.begin(), variables.end(), [name](const auto& v) { return v->name == name; });
  if (it != variables.end()) variables.erase(it);
}

void Arbo::ClearVariables() { variables.clear(); }

// Takes the chain over and skips empty places in it, so it adds no null entries to the list.
void AppendEntries(ActionList& list, EntryChain chain) {
  for (auto& entry : chain) {
    if (entry) list.push_back(std::move(entry));
  }
}

void RemoveEntry(ActionList& list, const ActionEntry* entry) {
  if (list.empty() || entry == nullptr) return;
  EraseRecord(list, entry);
}

// Counts from 0. The entry still belongs to the list and must not be deleted by the caller.
ActionEntry* EntryAt(const ActionList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

// An index out of range becomes a null entry, which RemoveEntry ignores.
void RemoveEntryAt(ActionList& list, int index) { RemoveEntry(list, EntryAt(list, index)); }

}  // namespace selvarune
