#pragma once
// The run window's scene as Qt's accessibility interfaces show it (AT-SPI on
// Linux, which screen readers read): the window holds a grouping named after
// the scene's description, with a button for each zone the keyboard reaches
// (its name, its rectangle, focused or not; its press action clicks it) and
// a static text for each text drawn.

#include <QAccessibleInterface>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/accessible_scene.h"

namespace selvarune {

class SceneItem;

class QtSceneAccessibility {
 public:
  // Gives `window` its interface (make this before the window is shown).
  // `deliver` runs a screen reader's action later, as the window runs its events.
  QtSceneAccessibility(QWidget& window, std::function<void(std::function<void()>)> deliver);
  ~QtSceneAccessibility();
  QtSceneAccessibility(const QtSceneAccessibility&) = delete;
  QtSceneAccessibility& operator=(const QtSceneAccessibility&) = delete;

  void SetSource(AccessibleSceneSource* source);
  // Reads the scene again and tells screen readers what changed.
  void Changed();

  // The scene's grouping, null while there is no source (for the window's interface).
  QAccessibleInterface* Group() const;

  // For the items.
  QWidget& Window() const { return window_; }
  const AccessibleScene& Scene() const { return scene_; }
  int ChildCount() const;
  QAccessibleInterface* Child(int index) const;
  int IndexOf(const QAccessibleInterface* child) const;
  void Activate(int number);
  void Focus(int number);

 private:
  QWidget& window_;
  std::function<void(std::function<void()>)> deliver_;
  AccessibleSceneSource* source_ = nullptr;
  AccessibleScene scene_;
  // Kept for the window's life once made: screen readers hold on to them by
  // their ids; the cache of Qt's accessibility owns them.
  SceneItem* group_ = nullptr;
  std::vector<SceneItem*> zones_;
  std::vector<SceneItem*> texts_;
};

}  // namespace selvarune
