#pragma once
// The Script page's text: line numbers in a margin, keywords, scene names and
// numbers in colour, and marks on the lines that could not be read.

#include <QPlainTextEdit>
#include <cstddef>
#include <vector>

namespace selvarune {

class DeferredColours;

class ScriptEditor : public QPlainTextEdit {
 public:
  // Past this many lines the colours are left out: they would slow the page down.
  static constexpr int kMostColouredLines = 20000;
  // Past this many lines a text shown whole is coloured as its lines are
  // painted: entering the page costs what a screen holds.
  static constexpr int kLinesColouredAtOnce = 1000;

  explicit ScriptEditor(QWidget* parent = nullptr);

  // Replaces the whole text (setPlainText, its colours left to the painting when long).
  void ShowScript(const QString& text);

  // Marks the lines (numbered from 1) and shows the first; none clears the
  // marks. They stay until marked again.
  void MarkLines(const std::vector<std::size_t>& numbers);
  const std::vector<std::size_t>& MarkedLines() const { return marked_; }
  int NumberMarginWidth() const;
  bool Coloured() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class NumberMargin;
  void PaintNumbers(QPaintEvent* event);

  QWidget* margin_;
  DeferredColours* highlighter_;
  std::vector<std::size_t> marked_;
};

}  // namespace selvarune
