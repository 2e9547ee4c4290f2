#pragma once
// A captioned group of radio buttons laid out in columns, with the index of the
// chosen item.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace selvarune {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;  // -1 when none is chosen
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(buttons_.size()); }

  // Runs when the author chooses an item.
  std::function<void(int)> onClick;

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace selvarune
