#pragma once
// A highlighter that can leave the blocks of a long text uncoloured while it
// is loaded, for the view to colour the blocks it shows as it paints them: a
// page of colours costs what a screen holds, not what the whole text holds.

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockUserData>

namespace selvarune {

class DeferredColours : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

  // While true, the blocks that change are marked instead of coloured.
  bool deferring = false;

  // Whether the block was left uncoloured (rehighlightBlock colours it).
  static bool IsLeft(const QTextBlock& block) { return block.userData() != nullptr; }

 protected:
  // Called first by highlightBlock: true when the block is left for later.
  bool LeftForLater() {
    setCurrentBlockUserData(deferring ? new QTextBlockUserData : nullptr);
    return deferring;
  }
};

}  // namespace selvarune
