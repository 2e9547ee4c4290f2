/*
 * Shows the script with numbered lines, colours and error marks. The highlighter colours lines as
 * the text changes, except during ShowScript on a long text, when it leaves them for paintEvent to
 * colour as they come into view; past the greatest line count it is detached from the document
 * altogether. The margin is a separate child widget that hands its painting back to the editor, so
 * the editor must keep its width, scrolling and repainting in step with the text. The marked lines
 * are shared by the text's background and the margin's numbers.
 */
#include "editor/script_editor.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <array>
#include <string_view>
#include <vector>

#include "editor/deferred_colours.h"
#include "model/entry_kinds.h"

namespace selvarune {

// Only forwards to the editor, since placing the numbers needs block geometry that QPlainTextEdit
// keeps protected.
class NumberMargin : public QWidget {
 public:
  explicit NumberMargin(ScriptEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->NumberMarginWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintNumbers(event); }

 private:
  ScriptEditor* editor_;
};

namespace {

// The section keywords, the definitions, the words of a line and every kind's keyword.
QString Latin1(std::string_view word) { return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())); }

// Two alternatives: a section word counts only with its colon, so "Term :" matches and "Term"
// alone does not; the other words must stand whole and not touch a dot or a slash. The words are
// joined unescaped, so a keyword holding a character special to regular expressions would change
// the pattern.
QString KeywordPattern() {
  QStringList words = {QStringLiteral("DefArbo"), QStringLiteral("DefVar"), QStringLiteral("DefSurface")};
  for (const std::string_view word : {kConditionWord, kTestWord, kOrWord}) words << Latin1(word);
  for (const ActionLayout& layout : ActionLayouts()) words << Latin1(layout.keyword);
  for (const ConditionLayout& layout : ConditionLayouts()) words << Latin1(layout.keyword);
  // Not a part of a file name ("titre.bmp", "sons\\clic.wav").
  return QStringLiteral("\\b(?:Init|Term|Glob|Surface)\\s*:|(?<![.\\\\/])\\b(?:") + words.join(QLatin1Char('|')) +
         QStringLiteral(")\\b(?![.\\\\/])");
}

// The script's words: section keywords, definitions, conditions and actions;
// "[NAME]" scene headers, numbers and "#" comments.
class ScriptColours : public DeferredColours {
 public:
  explicit ScriptColours(QTextDocument* document) : DeferredColours(document) {
    keyword_.setForeground(QColor(0, 0, 160));
    keyword_.setFontWeight(QFont::Bold);
    scene_.setForeground(QColor(128, 0, 0));
    scene_.setFontWeight(QFont::Bold);
    number_.setForeground(QColor(0, 112, 0));
    comment_.setForeground(QColor(112, 112, 112));
    comment_.setFontItalic(true);
  }

 protected:
  void highlightBlock(const QString& text) override {
    // The line is left without formats here; paintEvent finds it through IsLeft and has it
    // highlighted again once visible.
    if (LeftForLater()) return;
    static const QRegularExpression keywords(KeywordPattern(), QRegularExpression::CaseInsensitiveOption);
    // Digits that follow a letter, a digit, an underscore or "$" are not numbers, nor are those
    // that run into letters. A leading minus is coloured too, except right after a word: in "x-12"
    // only "12" is.
    static const QRegularExpression numbers(QStringLiteral("(?<![\\w$])-?\\d+\\b"));
    static const QRegularExpression header(QStringLiteral("^\\s*\\[.*\\]\\s*$"));
    static const QRegularExpression comment(QStringLiteral("^\\s*#.*$"));
    if (comment.match(text).hasMatch()) {
      setFormat(0, static_cast<int>(text.size()), comment_);
      return;
    }
    if (header.match(text).hasMatch()) {
      setFormat(0, static_cast<int>(text.size()), scene_);
      return;
    }
    for (auto it = numbers.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()), number_);
    }
    // Keywords stand outside the parentheses: inside are file names, texts and formulas.
    std::vector<int> depth(static_cast<std::size_t>(text.size()) + 1, 0);
    // depth[i] is the count of parentheses open before character i, from 0 on each line. A stray
    // closing one does not take it below 0, so it cannot upset what follows: "A(b)c)" gives 0 0 1
    // 1 0 0, then 0 for the end.
    for (qsizetype i = 0; i < text.size(); ++i) {
      const int here = depth[static_cast<std::size_t>(i)];
      depth[static_cast<std::size_t>(i) + 1] =
          text[i] == QChar(u'(') ? here + 1 : (text[i] == QChar(u')') && here > 0 ? here - 1 : here);
    }
    for (auto it = keywords.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      // Only keywords look at the depth; numbers are coloured inside parentheses as well.
      if (depth[static_cast<std::size_t>(m.capturedStart())] != 0) continue;
      setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()), keyword_);
    }
  }

 private:
  QTextCharFormat keyword_;
  QTextCharFormat scene_;
  QTextCharFormat number_;
  QTextCharFormat comment_;
};

}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QPlainTextEdit(parent), margin_(new NumberMargin(this)) {
  // A document passed here would become the highlighter's parent. The editor owns it instead, so
  // it outlives being detached from the document and can be attached again.
  highlighter_ = new ScriptColours(nullptr);
  highlighter_->setParent(this);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] {
    setViewportMargins(NumberMarginWidth(), 0, 0, 0);
    // A long script goes without colours.
    const bool colour = blockCount() <= kMostColouredLines;
    // Acts only when the line count crosses the limit: setting the document again at each new line
    // would have the whole text coloured anew.
    if (colour != Coloured()) highlighter_->setDocument(colour ? document() : nullptr);
  });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    // A scroll moves the numbers already drawn by as much as the text; otherwise only the strip
    // beside the changed part is repainted.
    if (dy != 0) {
      margin_->scroll(0, dy);
    } else {
      margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
  });
  setViewportMargins(NumberMarginWidth(), 0, 0, 0);
  highlighter_->setDocument(document());
}

bool ScriptEditor::Coloured() const { return highlighter_->document() != nullptr; }

void ScriptEditor::ShowScript(const QString& text) {
  // The flag covers just the replacement of the text, so later edits are coloured at once. The
  // test counts line breaks, so 1000 of them, a text of 1001 lines, is the first to be deferred.
  highlighter_->deferring = text.count(QLatin1Char('\n')) >= kLinesColouredAtOnce;
  setPlainText(text);
  highlighter_->deferring = false;
}

void ScriptEditor::paintEvent(QPaintEvent* event) {
  std::vector<QTextBlock> left;
  const int bottom = viewport()->rect().bottom();
  // Walks from the first visible line to the first one below the viewport, or not at all when
  // colours are off. The lines are gathered first and coloured afterwards, so the walk does not
  // cross a document that is changing.
  for (QTextBlock block = firstVisibleBlock(); Coloured() && block.isValid(); block = block.next()) {
    if (blockBoundingGeometry(block).translated(contentOffset()).top() > bottom) break;
    if (DeferredColours::IsLeft(block)) left.push_back(block);
  }
  if (!left.empty()) {
    // One change of the document for all the lines coloured, told once.
    QTextCursor batch(document());
    batch.beginEditBlock();
    for (const QTextBlock& block : left) highlighter_->rehighlightBlock(block);
    batch.endEditBlock();
  }
  // Comes last so that this same painting shows the colours just given.
  QPlainTextEdit::paintEvent(event);
}

int ScriptEditor::NumberMarginWidth() const {
  int digits = 1;
  for (int most = std::max(1, blockCount()); most >= 10; most /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void ScriptEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect inside = contentsRect();
  // The margin fills the strip that setViewportMargins leaves free at the left; both take their
  // width from NumberMarginWidth so that neither covers the other.
  margin_->setGeometry(QRect(inside.left(), inside.top(), NumberMarginWidth(), inside.height()));
}

void ScriptEditor::PaintNumbers(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), QColor(232, 232, 232));
  QTextBlock block = firstVisibleBlock();
  int top = static_cast<int>(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int lineHeight = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible()) {
      const auto number = static_cast<std::size_t>(block.blockNumber() + 1);
      // The search needs the numbers in order, which MarkLines sees to by sorting its copy.
      const bool marked = std::binary_search(marked_.begin(), marked_.end(), number);
      painter.setPen(marked ? QColor(192, 0, 0) : QColor(96, 96, 96));
      painter.drawText(0, top, margin_->width() - 4, lineHeight, Qt::AlignRight,
                       (marked ? QStringLiteral("! ") : QString()) + QString::number(number));
    }
    // Advances by the whole block, so a wrapped line has one number, beside its first row.
    top += static_cast<int>(blockBoundingRect(block).height());
    block = block.next();
  }
}

void ScriptEditor::MarkLines(const std::vector<std::size_t>& numbers) {
  marked_ = numbers;
  std::sort(marked_.begin(), marked_.end());
  QList<QTextEdit::ExtraSelection> marks;
  for (const std::size_t number : marked_) {
    // Lines count from 1 and blocks from 0. A number outside the text finds no valid block and
    // gets no background, though it stays among the marked ones.
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(number) - 1);
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(255, 216, 216));
    // Full width works with a cursor that selects nothing, as here, and colours the line to the
    // edge even when it is empty.
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = QTextCursor(block);
    marks << mark;
  }
  setExtraSelections(marks);
  if (!marks.isEmpty()) {
    // The numbers being sorted, the front mark is the topmost. With no marks the cursor stays
    // where the author had it.
    setTextCursor(marks.front().cursor);
    ensureCursorVisible();
  }
  // The margin is its own widget, so changing the text's selections does not redraw its numbers.
  margin_->update();
}

}  // namespace selvarune
