/*
 * Mirrors a scene into Qt's accessibility tree, where each item keeps only a kind and an index and
 * reads the rest from the scene copy held by QtSceneAccessibility. Changed() fetches a scene from
 * the source, compares it with that copy, swaps it in and sends the events for what differs. The
 * window is reached through a factory that looks it up in a map of registered windows. Actions go
 * the other way: doAction takes the zone's number and hands it through the delivery function to
 * the source.
 */
#include "platform/qt/qt_scene_accessibility.h"

#include <QAccessibleWidget>
#include <map>

#include "platform/qt/qt_windows1252.h"

namespace selvarune {

// The grouping, a zone's button or a text, read from the scene at each question.
class SceneItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  enum class Kind { Group, Zone, Text };
  SceneItem(QtSceneAccessibility& owner, Kind kind, int index) : owner_(owner), kind_(kind), index_(index) {}

  // Items past the end of a shrunken scene also answer true; the private Valid() is what guards
  // each read of a zone or text.
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_.Window().windowHandle(); }
  QAccessibleInterface* parent() const override {
    // Chain of parents: a zone or text leads to the grouping, the grouping to the window's
    // interface. Without a source, Group() is null and so is an item's parent.
    return kind_ == Kind::Group ? QAccessible::queryAccessibleInterface(&owner_.Window()) : owner_.Group();
  }
  int childCount() const override { return kind_ == Kind::Group ? owner_.ChildCount() : 0; }
  QAccessibleInterface* child(int index) const override { return kind_ == Kind::Group ? owner_.Child(index) : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return kind_ == Kind::Group ? owner_.IndexOf(child) : -1;
  }
  // Takes screen coordinates, as rect() gives them. Zones come before texts among the children, so
  // where a button and its drawn label overlap, the button is found.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (kind_ != Kind::Group) return nullptr;
    // Zone indexes are also child indexes, because zones come first in Child().
    const auto& zones = owner_.Scene().zones;
    for (std::size_t i = 0; i < zones.size(); ++i)
      if (zones[i].focused) return owner_.Child(static_cast<int>(i));
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    const AccessibleScene& scene = owner_.Scene();
    switch (kind_) {
      case Kind::Group: return QStringFrom1252(scene.description);
      case Kind::Zone: return Valid() ? QStringFrom1252(scene.zones[Index()].name) : QString();
      case Kind::Text: return Valid() ? QStringFrom1252(scene.texts[Index()].text) : QString();
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QWidget& window = owner_.Window();
    // The grouping covers the whole window, and so does an item whose index the present scene no
    // longer has.
    if (kind_ == Kind::Group || !Valid()) return QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    const Rect& area = kind_ == Kind::Zone ? owner_.Scene().zones[Index()].area : owner_.Scene().texts[Index()].area;
    // Areas are in the window's client coordinates; Qt wants screen ones. A window at (100, 50)
    // shows an area starting at (10, 20) at (110, 70).
    return QRect(window.mapToGlobal(QPoint(area.left, area.top)), QSize(area.Width(), area.Height()));
  }
  QAccessible::Role role() const override {
    switch (kind_) {
      case Kind::Group: return QAccessible::Grouping;
      case Kind::Zone: return QAccessible::Button;
      case Kind::Text: return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (kind_ == Kind::Zone) {
      state.focusable = true;
      state.focused = Valid() && owner_.Scene().zones[Index()].focused;
    }
    if (kind_ == Kind::Text) state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed before the pointer becomes void*: the action interface is the second
    // base, so its address differs from that of the item itself.
    if (kind_ == Kind::Zone && type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleActionInterface (zones only).
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override {
    // The item may have outlived its zone. Zones may be indexed here because interface_cast hands
    // out the action interface for them alone.
    if (!Valid()) return;
    // The zone's number is read now, not its index kept: the action runs later, when another scene
    // may have put a different zone at this index.
    const int number = owner_.Scene().zones[Index()].number;
    if (action == pressAction()) owner_.Activate(number);
    if (action == setFocusAction()) owner_.Focus(number);
  }

 private:
  std::size_t Index() const { return static_cast<std::size_t>(index_); }
  // Compares with the scene and not with the lists of items, which never shrink: after a change
  // from 5 zones to 3, the items 3 and 4 still exist but are not valid.
  bool Valid() const {
    const AccessibleScene& scene = owner_.Scene();
    return Index() < (kind_ == Kind::Zone ? scene.zones.size() : scene.texts.size());
  }

  QtSceneAccessibility& owner_;
  Kind kind_;
  int index_;
};

namespace {

// Qt's factory is a plain function that receives just the object, so this map is how it finds the
// scene belonging to a window.
std::map<const QObject*, QtSceneAccessibility*>& Windows() {
  static std::map<const QObject*, QtSceneAccessibility*> windows;
  return windows;
}

// The window itself, with the scene's grouping as its first child.
class SceneWindowAccessible : public QAccessibleWidget {
 public:
  SceneWindowAccessible(QWidget* window, QtSceneAccessibility& scene)
      : QAccessibleWidget(window, QAccessible::Window), scene_(scene) {}
  int childCount() const override { return QAccessibleWidget::childCount() + (scene_.Group() != nullptr ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    if (scene_.Group() == nullptr) return QAccessibleWidget::child(index);
    // The grouping takes index 0 and moves the widget's own children up by one, so index 2 here is
    // the widget's child 1. childCount() and indexOfChild() must keep the same shift.
    return index == 0 ? scene_.Group() : QAccessibleWidget::child(index - 1);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (scene_.Group() == nullptr) return QAccessibleWidget::indexOfChild(child);
    if (child == scene_.Group()) return 0;
    const int index = QAccessibleWidget::indexOfChild(child);
    // A child not found stays at -1; adding one would turn it into the grouping's index.
    return index < 0 ? index : index + 1;
  }
  QAccessibleInterface* focusChild() const override {
    // Zones are drawn, not widgets, so the base class cannot see their focus; it is asked only
    // when no zone has it.
    if (QAccessibleInterface* group = scene_.Group(); group != nullptr)
      if (QAccessibleInterface* zone = group->focusChild(); zone != nullptr) return zone;
    return QAccessibleWidget::focusChild();
  }

 private:
  QtSceneAccessibility& scene_;
};

QAccessibleInterface* SceneWindowFactory(const QString&, QObject* object) {
  const auto found = Windows().find(object);
  // Qt offers this factory objects of other kinds too; null leaves them to Qt's other factories.
  if (found == Windows().end()) return nullptr;
  // The cast is sound because the map's keys are made from QWidget addresses only.
  return new SceneWindowAccessible(static_cast<QWidget*>(object), *found->second);
}

void Delete(std::vector<SceneItem*>& items) {
  // Qt's accessibility cache owns the items, so they go by their ids; a plain delete would leave
  // the cache with dangling entries.
  for (SceneItem* item : items) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
  items.clear();
}

}  // namespace

QtSceneAccessibility::QtSceneAccessibility(QWidget& window, std::function<void(std::function<void()>)> deliver)
    : window_(window), deliver_(std::move(deliver)) {
  // The factory serves the whole process, so it is installed once however many windows are made.
  static const bool installed = [] {
    QAccessible::installFactory(SceneWindowFactory);
    return true;
  }();
  (void)installed;
  Windows()[&window_] = this;
}

QtSceneAccessibility::~QtSceneAccessibility() {
  // Off the map first, so that the factory can no longer build an interface referring to this
  // object.
  Windows().erase(&window_);
  Delete(zones_);
  Delete(texts_);
  if (group_ != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(group_));
}

// The grouping survives the loss of its source but is hidden meanwhile, and the window then shows
// just its own children.
QAccessibleInterface* QtSceneAccessibility::Group() const { return source_ != nullptr ? group_ : nullptr; }

int QtSceneAccessibility::ChildCount() const { return static_cast<int>(scene_.zones.size() + scene_.texts.size()); }

// Zones come first, then texts: with 3 zones and 2 texts, index 4 gives texts_[1] and index 5
// gives null.
QAccessibleInterface* QtSceneAccessibility::Child(int index) const {
  if (index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  if (at < scene_.zones.size()) return zones_[at];
  if (at - scene_.zones.size() < scene_.texts.size()) return texts_[at - scene_.zones.size()];
  return nullptr;
}

// Compares pointers over the present scene, so an item left from a larger scene gives -1.
int QtSceneAccessibility::IndexOf(const QAccessibleInterface* child) const {
  for (int i = 0; i < ChildCount(); ++i)
    if (Child(i) == child) return i;
  return -1;
}

void QtSceneAccessibility::SetSource(AccessibleSceneSource* source) {
  source_ = source;
  // Made with the first source and reused for later ones, so its id stays the same.
  if (source_ != nullptr && group_ == nullptr) {
    group_ = new SceneItem(*this, SceneItem::Kind::Group, 0);
    QAccessible::registerAccessibleInterface(group_);
  }
  Changed();
}

void QtSceneAccessibility::Changed() {
  // Without a screen reader listening, the scene is not even looked at.
  if (!QAccessible::isActive() && source_ != nullptr) return;
  // Without a source the scene becomes empty, and this happens even with no screen reader, so that
  // old zones do not linger in the copy.
  AccessibleScene scene = source_ != nullptr ? source_->CurrentScene() : AccessibleScene();
  if (scene == scene_) return;
  const bool active = QAccessible::isActive() && group_ != nullptr;
  const auto focusedOf = [](const AccessibleScene& s) {
    for (std::size_t i = 0; i < s.zones.size(); ++i)
      if (s.zones[i].focused) return static_cast<int>(i);
    return -1;
  };
  const int wasFocused = focusedOf(scene_);
  // Zones are compared by count alone: the focus is part of a zone, and its move must not announce
  // all the items as gone and made again.
  const bool sameItems = scene.zones.size() == scene_.zones.size() && scene.texts == scene_.texts &&
                         scene.description == scene_.description;
  // Must come before the new scene is stored, since Child() and ChildCount() answer from it: going
  // from 5 zones to 3, the last two could not be reached afterwards.
  if (active && !sameItems)
    for (int i = 0; i < ChildCount(); ++i) {
      QAccessibleEvent gone(Child(i), QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
    }
  scene_ = std::move(scene);
  // The lists only grow, and an item's index is its place in the list. Going from 2 zones to 4
  // makes items 2 and 3; going back keeps them for the next larger scene.
  while (zones_.size() < scene_.zones.size()) {
    zones_.push_back(new SceneItem(*this, SceneItem::Kind::Zone, static_cast<int>(zones_.size())));
    QAccessible::registerAccessibleInterface(zones_.back());
  }
  while (texts_.size() < scene_.texts.size()) {
    texts_.push_back(new SceneItem(*this, SceneItem::Kind::Text, static_cast<int>(texts_.size())));
    QAccessible::registerAccessibleInterface(texts_.back());
  }
  if (!active) return;
  if (!sameItems) {
    QAccessibleEvent renamed(group_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    for (int i = 0; i < ChildCount(); ++i) {
      QAccessibleEvent made(Child(i), QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&made);
    }
  }
  const int focused = focusedOf(scene_);
  if (focused == wasFocused) return;
  QAccessible::State change;
  // In a state change event this marks which state changed, not its new value; the reader asks the
  // item for that.
  change.focused = true;
  // The zone that had the focus may be gone: with focus on index 4 and a new scene of 3 zones, no
  // loss is sent.
  if (wasFocused >= 0 && static_cast<std::size_t>(wasFocused) < scene_.zones.size()) {
    QAccessibleStateChangeEvent lost(zones_[static_cast<std::size_t>(wasFocused)], change);
    QAccessible::updateAccessibility(&lost);
  }
  if (focused >= 0) {
    QAccessibleEvent gained(zones_[static_cast<std::size_t>(focused)], QAccessible::Focus);
    QAccessible::updateAccessibility(&gained);
  }
}

// A screen reader's action waits for the window's events: its D-Bus call
// returns at once, and the click's work (a message box, a new scene) runs as
// a click of the mouse does.
void QtSceneAccessibility::Activate(int number) {
  deliver_([this, number] {
    // The source is tested when the work runs, since it may have been taken away in between. The
    // work holds `this`, so it must run while this object lives.
    if (source_ != nullptr) source_->ActivateZone(number);
  });
}

void QtSceneAccessibility::Focus(int number) {
  deliver_([this, number] {
    if (source_ != nullptr) source_->FocusZone(number);
  });
}

}  // namespace selvarune
