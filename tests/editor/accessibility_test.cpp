// The editor for authors who use a screen reader or the keyboard alone: every
// control of the main window and of its dialogs has a name and a description
// that assistive technologies read.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

#include "editor/about_box.h"
#include "editor/analysis_window.h"
#include "editor/cd_preparation_dialog.h"
#include "editor/kiosk_settings_dialog.h"
#include "editor/progress_box.h"
#include "editor/scene_graph_window.h"
#include "editor_dialogs_fixture.h"
#include "platform/graphviz/gvc_graph_renderer.h"

namespace selvarune::testing {
namespace {

QString Said(QWidget* control, QAccessible::Text what) {
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
  return told != nullptr ? told->text(what) : QString();
}

// The focusable controls the window shows that a screen reader cannot name.
std::string Unnamed(QWidget& window) {
  QStringList unnamed;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window)) continue;
    if (Said(control, QAccessible::Name).trimmed().isEmpty())
      unnamed << QString::fromLatin1(control->metaObject()->className()) + QStringLiteral(" ") + control->objectName() +
                     QStringLiteral(" at ") + QString::number(control->mapTo(&window, QPoint()).x()) +
                     QStringLiteral(",") + QString::number(control->mapTo(&window, QPoint()).y());
  }
  return unnamed.join(QChar(u'\n')).toStdString();
}

class AccessibilityTest : public EditorDialogsTest {};

TEST_F(AccessibilityTest, EveryFocusableControlOfEveryWindowHasAName) {
  AddScene("MENU");
  form->AddSurface();
  form->show();
  EXPECT_EQ(Unnamed(*form), "");
  // Named from the label beside or above, or from the hint (a "+" says nothing).
  struct Case {
    QWidget* control;
    const char* name;
    const char* description;
  };
  for (const Case& c :
       {Case{Find<QLineEdit>(*form, "x1Field"), "X1", ""}, Case{Find<QLineEdit>(*form, "y2Field"), "Y2", ""},
        Case{Find<QLineEdit>(*form, "accessibleNameField"), "Nom accessible",
             "Nom de la zone dit aux visiteurs qui ne voient pas l'écran (lecteur d'écran, voix)"},
        Case{Find<QListWidget>(*form, "initList"), "Liste d'actions d'initialisation",
             "Actions exécutées dès le branchement sur cette scène"},
        Case{Find<QPushButton>(*form, "addSceneButton"), "Ajoute une scène à l'arborescence",
             "Ajoute une scène à l'arborescence"},
        Case{Find<QScrollBar>(*form, "surfaceScroller"), "Choisit la surface à paramétrer",
             "Choisit la surface à paramétrer"}}) {
    EXPECT_EQ(Said(c.control, QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(Said(c.control, QAccessible::Description), QString::fromUtf8(c.description));
  }
  // Linux screen readers read a combo box's label through its buddy.
  EXPECT_EQ(Find<QLabel>(*form, "startSceneLabel")->buddy(), Find<QComboBox>(*form, "startSceneSelector"));
  for (int page = 1; page <= 15; ++page) {
    action_dialog.ShowPage(page);
    action_dialog.show();
    EXPECT_EQ(Unnamed(action_dialog), "") << "page " << page;
  }
  FakePaths graphPaths;
  GvcGraphRenderer renderer;
  AnalysisWindow analysis(graphPaths, fonts);
  SceneGraphWindow graph(renderer, boxes);
  AboutBox about;
  ProgressBox progress;
  CdPreparationDialog cd;
  KioskSettingsDialog kiosk;
  for (QWidget* window : std::initializer_list<QWidget*>{&condition_dialog, &zone_picker, &run_settings_dialog,
                                                         &analysis, &graph, &about, &progress, &cd, &kiosk}) {
    window->show();
    EXPECT_EQ(Unnamed(*window), "") << window->metaObject()->className();
    window->hide();
  }
}

// Tab follows the zone's box as it reads: the zone chosen, its corners, the
// picker, its name, then its list and the list's buttons.
TEST_F(AccessibilityTest, TabFollowsTheLayoutOfTheZoneBox) {
  AddScene("MENU");
  form->AddSurface();
  form->show();
  std::vector<std::string> order;
  QWidget* control = Find<QWidget>(*form, "surfaceScroller");
  for (int step = 0; step < 10; ++step) {
    order.push_back(control->objectName().toStdString());
    do {
      control = control->nextInFocusChain();
    } while (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || !control->isEnabled());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"surfaceScroller", "x1Field", "x2Field", "y1Field", "y2Field",
                                             "pickZoneButton", "accessibleNameField", "surfaceActionList",
                                             "addSurfaceActionButton", "removeSurfaceActionButton"}));
}

// Enter does what a double-click does on an action list, and what a click does on the jump lists.
TEST_F(AccessibilityTest, EnterRewritesAnEntryAndFollowsAJump) {
  AddScene("MENU");
  AddScene("JEU");
  SelectScene(0);
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  form->RefreshEditor();
  Find<QListWidget>(*form, "initList")->setCurrentRow(0);
  queries.answers.push_back(std::string("Goto(MENU,)"));  // an Init entry is rewritten as a line
  QTest::keyClick(Find<QListWidget>(*form, "initList"), Qt::Key_Return);
  EXPECT_EQ(arbo.scenes[0]->init[0]->sceneName, "MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  form->RefreshEditor();
  Find<QListWidget>(*form, "calleeList")->setCurrentRow(0);  // sorted: JEU, MENU
  QTest::keyClick(Find<QListWidget>(*form, "calleeList"), Qt::Key_Return);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
}

// The keyboard reaches every command: each menu and each of its items has its
// letter (Alt+letter, then the letter), and no two items of a menu share one.
TEST_F(AccessibilityTest, EveryMenuCommandHasItsOwnLetter) {
  const auto letterOf = [](const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QChar(u'&')) continue;
      if (text[i + 1] != QChar(u'&')) return text[i + 1].toLower();
      ++i;
    }
    return QChar();
  };
  QSet<QChar> menuLetters;
  for (QAction* menuItem : form->menuBar()->actions()) {
    const QChar letter = letterOf(menuItem->text());
    EXPECT_FALSE(letter.isNull()) << menuItem->text().toStdString();
    EXPECT_FALSE(menuLetters.contains(letter)) << menuItem->text().toStdString();
    menuLetters.insert(letter);
    QSet<QChar> itemLetters;
    for (QAction* item : menuItem->menu()->actions()) {
      if (item->isSeparator()) continue;
      const QChar own = letterOf(item->text());
      EXPECT_FALSE(own.isNull()) << item->text().toStdString();
      EXPECT_FALSE(itemLetters.contains(own)) << item->text().toStdString();
      itemLetters.insert(own);
    }
  }
}

}  // namespace
}  // namespace selvarune::testing
