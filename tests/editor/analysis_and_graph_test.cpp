// "Analyse" and "Graphe des scènes": the findings listed, a double-click
// selecting the finding's scene, surface and entry; the graph drawn by
// Graphviz, zoomed, and a click on a scene selecting it.

#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTest>
#include <QTreeWidget>
#include <sstream>

#include "editor/analysis_window.h"
#include "editor/scene_graph_window.h"
#include "editor_fixture.h"
#include "model/script_reader.h"
#include "platform/errors.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "support/fake_paths.h"

namespace selvarune::testing {
namespace {

// Fails at each call with a fixed text, so a test can check that this same text reaches the
// message box.
class BrokenRenderer : public GraphRenderer {
 public:
  std::string Render(std::string_view, GraphFormat) override {
    throw ArboError("Graphviz n'a pas pu disposer le graphe");
  }
};

class AnalysisAndGraphTest : public EditorTest {
 protected:
  // Puts real windows behind the menu commands and sends their choices back to the form, as a
  // click would in the editor. The callbacks read form when they run, not when they are set.
  void SetUp() override {
    EditorTest::SetUp();
    windows.analysis_window = &analysis;
    windows.scene_graph_window = &graph;
    analysis.onChosen = [this](const ChosenPlace& place) { form->SelectPlace(place); };
    graph.onChosen = [this](int scene, const std::string& name) { form->SelectSceneAt(scene, name); };
  }
  // Fills the arbo directly from script text, one line per newline, without passing through the
  // form. The refresh afterwards is needed for the form to show scenes it did not add itself.
  void Read(const std::string& script) {
    std::vector<ShortString> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) lines.emplace_back(line);
    ReadScript(arbo, lines, ModelServices{boxes, application, fonts});
    form->RefreshEditor();
  }
  // Finds the first finding with this code in column 0, or -1 when there is none; tests use -1 to
  // prove a finding absent as well.
  static int RowOf(const QTreeWidget* list, const char* code) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (list->topLevelItem(i)->text(0) == QLatin1String(code)) return i;
    }
    return -1;
  }
  void DoubleClick(int row) {
    QTreeWidget* list = analysis.findingList_;
    // visualItemRect answers in coordinates of the viewport, which is why the clicks below go to
    // the viewport and not to the tree itself.
    const QRect cell = list->visualItemRect(list->topLevelItem(row));
    // As a person double-clicks: the press of the first click, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }
  void ClickScene(int scene) {
    const QRectF rect = graph.canvas_->SceneRect(scene);
    // An empty rectangle means the graph does not hold the scene. The ASSERT leaves this helper
    // only, so the click is skipped while the calling test goes on.
    ASSERT_FALSE(rect.isEmpty()) << scene;
    QTest::mouseClick(graph.canvas_, Qt::LeftButton, Qt::NoModifier, rect.center().toPoint());
  }

  FakePaths paths;
  AnalysisWindow analysis{paths, fonts};
  // Declared before the graph window, which is built on it and must be destroyed first.
  GvcGraphRenderer renderer;
  SceneGraphWindow graph{renderer, boxes};
};

// A small arbo with known findings. A, the start scene, leads to B by a key, and nothing leads to
// C, which gives SL301. B's second surface uses SCOR where only SCORE is defined, which gives
// SL501 on its second entry. B's first surface runs from 0 to 9 both ways, corners included, so it
// is 10 x 10.
const char* const kScript =
    "DefArbo(640,480,A,T,1)\nDefVar(SCORE=0)\n"
    "[A]\nGlob:\nsi Clavier(66) Goto(B,)\n"
    "[B]\nInit:\nNop()\nSurface:\nDefSurface(0,0,9,9)\nsi ClicG Nop()\n"
    "Surface:\nDefSurface(20,20,30,30)\nsi ClicG Nop()\nsi ClicG ReDefVar(SCORE=SCOR+1)\n"
    "[C]\nInit:\nCall(B,,0,0,9,9)\n";

TEST_F(AnalysisAndGraphTest, TheMenuCarriesBothCommandsAndTheScriptPageComesBackFirst) {
  EXPECT_EQ(Find<QAction>(*form, "analyseItem")->text(), QString::fromUtf8("&Analyse"));
  EXPECT_EQ(Find<QAction>(*form, "sceneGraphItem")->text(), QString::fromUtf8("&Graphe des scènes"));
  EXPECT_TRUE(Find<QMenu>(*form, "runMenu")->actions().contains(Find<QAction>(*form, "analyseItem")));
  EXPECT_TRUE(Find<QMenu>(*form, "runMenu")->actions().contains(Find<QAction>(*form, "sceneGraphItem")));
  Read(kScript);
  // With the Script page open, the command only brings the editor back to page 0 and the analysis
  // stays hidden; its findings would otherwise describe scenes the script text may have changed.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  Find<QAction>(*form, "analyseItem")->trigger();
  EXPECT_FALSE(analysis.isVisible());
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
}

TEST_F(AnalysisAndGraphTest, ADoubleClickedFindingSelectsItsSceneSurfaceAndEntry) {
  Read(kScript);
  Find<QAction>(*form, "analyseItem")->trigger();
  ASSERT_TRUE(analysis.isVisible());
  QTreeWidget* list = analysis.findingList_;
  const int unknown = RowOf(list, "SL501");
  ASSERT_GE(unknown, 0);
  // The place shown counts from 1, so "Surface 2, entry 2" is surfaces[1] and row 1 below. The
  // literal is cut after \xB0 and \xE9 because the "2" and "e" that follow are hexadecimal digits
  // and would join the escape.
  EXPECT_EQ(ToWindows1252(list->topLevelItem(unknown)->text(1)),
            "B - Surface N\xB0"
            "2, entr\xE9"
            "e 2");
  DoubleClick(unknown);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
  EXPECT_EQ(form->SelectedSurface, arbo.scenes[1]->surfaces[1].get());
  EXPECT_EQ(Find<QListWidget>(*form, "surfaceActionList")->currentRow(), 1);
  // A scene unreached from the start: the scene itself is selected.
  const int unreached = RowOf(list, "SL301");
  ASSERT_GE(unreached, 0);
  DoubleClick(unreached);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[2].get());
  // Once the scene is gone, its findings select nothing else.
  Find<QListWidget>(*form, "sceneList")->setCurrentRow(2);
  // Destroys scene C in the model while it is the selected one, so the refresh has to come before
  // the click for the form to settle on a scene that exists. The double click must then leave the
  // first scene selected.
  arbo.scenes.pop_back();
  form->RefreshEditor();
  DoubleClick(unreached);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
}

// The accessibility findings come once the run settings ask for keyboard access or the voice.
TEST_F(AnalysisAndGraphTest, AccessibilityFindingsFollowTheRunSettings) {
  Read(kScript);
  // The flags are written straight into the arbo, so the command is triggered again each time to
  // analyse with the new value.
  for (const std::uint16_t flags : {1, 1 | kAccessibleFlag, 1 | kSpeakFlag}) {
    arbo.flags = flags;
    Find<QAction>(*form, "analyseItem")->trigger();
    const int small = RowOf(analysis.findingList_, "SL701");  // B's first zone, 10 x 10
    // Compares two truths: the finding is there exactly when one of the two accessibility flags
    // joins the 1. The first pass thus proves its absence and has nothing to click.
    ASSERT_EQ(small >= 0, flags != 1) << flags;
    if (small < 0) continue;
    DoubleClick(small);
    EXPECT_EQ(form->SelectedSurface, arbo.scenes[1]->surfaces[0].get());
  }
}

// Both windows follow the arbo's changes while they are shown.
TEST_F(AnalysisAndGraphTest, BothWindowsFollowTheChangesOfTheArbo) {
  Read(kScript);
  Find<QAction>(*form, "analyseItem")->trigger();
  Find<QAction>(*form, "sceneGraphItem")->trigger();
  const int findings = analysis.findingList_->topLevelItemCount();
  // No scene has index 3 yet, so its rectangle is empty; the same test later tells when the new
  // scene was drawn and when undo took it away.
  EXPECT_TRUE(graph.canvas_->SceneRect(3).isEmpty());
  queries.answers = {std::string("D")};
  Find<QPushButton>(*form, "addSceneButton")->click();  // a fourth scene, which nothing reaches
  // Neither command is triggered again: the new scene D, which nothing reaches, must add findings
  // and appear in the graph by itself, and undo must bring back the former count.
  EXPECT_GT(analysis.findingList_->topLevelItemCount(), findings);
  EXPECT_FALSE(graph.canvas_->SceneRect(3).isEmpty());
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_EQ(analysis.findingList_->topLevelItemCount(), findings);
  EXPECT_TRUE(graph.canvas_->SceneRect(3).isEmpty());
}

// The finding's entry, once selected, is not left under the analysis window.
TEST_F(AnalysisAndGraphTest, TheAnalysisWindowMovesOffTheEntryItSelects) {
  Read(kScript);
  AnalysisWindow near{paths, fonts, form.get()};
  near.onChosen = [this](const ChosenPlace& place) { form->SelectPlace(place); };
  // Replaces the fixture's window for this test, because this one has the form as parent and can
  // be placed against it.
  windows.analysis_window = &near;
  form->show();
  Find<QAction>(*form, "analyseItem")->trigger();
  // Putting both top left corners at one point guarantees the overlap that the assertion below
  // requires; without it the final check would pass with a window that never moved.
  near.move(form->frameGeometry().topLeft());
  ASSERT_TRUE(near.frameGeometry().intersects(form->frameGeometry()));
  QTreeWidget* list = near.findingList_;
  const int unknown = RowOf(list, "SL501");
  ASSERT_GE(unknown, 0);
  // Emits the tree's signal instead of clicking, so the result does not depend on where the window
  // lies.
  emit list->itemActivated(list->topLevelItem(unknown), 0);
  EXPECT_EQ(form->SelectedSurface, arbo.scenes[1]->surfaces[1].get());
  EXPECT_FALSE(near.frameGeometry().intersects(form->frameGeometry()));
  // The local window dies at the end of this test, and the shared pointer must not outlast it.
  windows.analysis_window = &analysis;
}

TEST_F(AnalysisAndGraphTest, ACleanArboSaysSo) {
  // One scene that is also the start, with one plain entry, leaves nothing to report; the empty
  // list must come with a sentence saying so.
  Read("DefArbo(640,480,A,T,1)\n[A]\nInit:\nNop()\n");
  Find<QAction>(*form, "analyseItem")->trigger();
  EXPECT_EQ(analysis.findingList_->topLevelItemCount(), 0);
  EXPECT_EQ(ToWindows1252(analysis.summary_->text()), "Aucun constat : rien \xE0 signaler.");
}

TEST_F(AnalysisAndGraphTest, ClickingASceneOfTheGraphSelectsItAtAnyZoom) {
  Read(kScript);
  Find<QAction>(*form, "sceneGraphItem")->trigger();
  ASSERT_TRUE(graph.isVisible());
  for (int scene = 0; scene < 3; ++scene) EXPECT_FALSE(graph.canvas_->SceneRect(scene).isEmpty()) << scene;
  ClickScene(2);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[2].get());
  const QSize before = graph.canvas_->size();
  const QRectF sceneBefore = graph.canvas_->SceneRect(1);
  graph.zoomInButton_->click();
  EXPECT_GT(graph.canvas_->width(), before.width());
  // One press of zoom in multiplies by 1.25, so a scene 80 wide becomes 100, give or take one
  // pixel for rounding. Clicking again afterwards proves that hit testing uses the enlarged
  // rectangles.
  EXPECT_NEAR(graph.canvas_->SceneRect(1).width(), sceneBefore.width() * 1.25, 1.0);
  ClickScene(1);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
  // Between the scenes, a click selects nothing.
  QTest::mouseClick(graph.canvas_, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
}

// Keeps the drawing it hands on (Graphviz is asked once: a second layout in
// one process reads a font name its text plugin has freed).
class KeptDrawing : public GraphRenderer {
 public:
  explicit KeptDrawing(GraphRenderer& renderer) : renderer_(renderer) {}
  // Assigns the drawing to svg and returns a copy, so the test holds exactly the text the window
  // received.
  std::string Render(std::string_view dot, GraphFormat format) override { return svg = renderer_.Render(dot, format); }
  std::string svg;

 private:
  GraphRenderer& renderer_;
};

// At every zoom the window shows the drawing as Graphviz made it, at that size.
TEST_F(AnalysisAndGraphTest, TheDrawingShownIsTheGraphAtEachZoom) {
  Read(kScript);
  KeptDrawing kept(renderer);
  SceneGraphWindow window(kept, boxes);
  window.ShowGraph(arbo);
  ASSERT_TRUE(window.isVisible());
  // Built only after ShowGraph, since svg is empty until the window has asked for its drawing.
  QSvgRenderer drawing(QByteArray(kept.svg.data(), static_cast<qsizetype>(kept.svg.size())));
  // Goes up three steps from the fitted size, back to it, then down two, so that sizes are reached
  // from both directions.
  for (QPushButton* zoom : {window.fitButton_, window.zoomInButton_, window.zoomInButton_, window.zoomInButton_,
                            window.fitButton_, window.zoomOutButton_, window.zoomOutButton_}) {
    zoom->click();
    const QImage shown = window.canvas_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      // Draws the same SVG at its own size times the window's zoom, from the top left corner, on a
      // white image as large as the canvas.
      drawing.render(&painter, QRectF(QPointF(0, 0), drawing.viewBoxF().size() * window.canvas_->Zoom()));
    }
    // Counts the pixels that should be dark and those whose grey is off by more than 128. Softened
    // edges are let through: 255 against 180 differs by 75 and does not count, while 255 against
    // 100 differs by 155 and does.
    int dark = 0;
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const int want = qGray(expected.pixel(x, y));
        dark += want < 128 ? 1 : 0;
        differ += std::abs(qGray(shown.pixel(x, y)) - want) > 128 ? 1 : 0;
      }
    }
    // Requires something drawn first, as two blank images would agree. With 900 dark pixels, fewer
    // than 300 may differ, so a drawing shifted or scaled wrongly fails.
    ASSERT_GT(dark, 100);
    EXPECT_LT(differ, dark / 3) << "at zoom " << window.canvas_->Zoom();
  }
}

// The renderer's exception must end inside ShowGraph: one message with its text, and no empty
// window left on the screen.
TEST_F(AnalysisAndGraphTest, AGraphGraphvizCannotDrawIsToldAndNotShown) {
  BrokenRenderer broken;
  SceneGraphWindow failing(broken, boxes);
  Read(kScript);
  failing.ShowGraph(arbo);
  EXPECT_FALSE(failing.isVisible());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Graphviz n'a pas pu disposer le graphe");
}

}  // namespace
}  // namespace selvarune::testing
