// The Script page's colours on short and long texts: every line the page shows is coloured.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "editor/script_editor.h"
#include "support/qt_modal_answers.h"

namespace selvarune::testing {
namespace {

QString Script(int scenes) {
  QString text = QStringLiteral("DefArbo(640,480,S0,JEU,5)");
  for (int i = 0; i < scenes; ++i) {
    text += QStringLiteral("\n[S%1]\nInit:\nGoto(S%2,)").arg(i).arg(i + 1);
  }
  return text;
}

bool Coloured(const QTextBlock& block) { return !block.layout()->formats().isEmpty(); }

TEST(ScriptEditorTest, EveryLineShownIsColouredShortOrLong) {
  TestApplication();
  ScriptEditor editor;
  editor.resize(400, 300);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  for (const int scenes : {10, 2000}) {
    SCOPED_TRACE(scenes);
    editor.ShowScript(Script(scenes));
    editor.viewport()->repaint();
    const QTextDocument& document = *editor.document();
    EXPECT_TRUE(Coloured(document.firstBlock()));
    EXPECT_TRUE(Coloured(document.findBlockByNumber(3)));  // a Goto, a line the page shows

    // Scrolled to its end, the last lines are coloured as they are shown.
    editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum());
    editor.viewport()->repaint();
    EXPECT_TRUE(Coloured(document.lastBlock()));
    EXPECT_TRUE(Coloured(document.lastBlock().previous()));

    // A line typed in takes its colours at once.
    QTextCursor end = editor.textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\nCall(S0,,0,0,10,10)"));
    EXPECT_TRUE(Coloured(document.lastBlock()));
  }
}

}  // namespace
}  // namespace selvarune::testing
