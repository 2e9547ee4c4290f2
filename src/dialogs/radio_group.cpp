/*
 * Builds a group box of radio buttons numbered from 0 in the order of the items, and reports the
 * author's clicks through onClick.
 */
#include "dialogs/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace selvarune {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setVerticalSpacing(0);
  // Rounded up, so that 5 items in 2 columns make 3 rows: items 0 to 2, then 3 and 4.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    // Items run down the first column, then down the next.
    layout->addWidget(button, i % rows, i / rows);
    buttons_.push_back(button);
  }
  // idClicked comes from clicks, not from setChecked, so SetItemIndex does not call onClick.
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (onClick) onClick(id);
  });
}

// Gives -1 while no item is checked.
int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  // An index out of range leaves the current choice alone.
  if (index >= 0 && index < Count()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

}  // namespace selvarune
