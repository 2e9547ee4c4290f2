#pragma once
// For the Qt window tests: one QApplication for the test program, and scripted
// answers to the modal windows that the code under test opens (message boxes,
// input queries, file dialogs), given from a timer inside their nested loops.
// Header only: the support library stays free of Qt.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace selvarune::testing {

// Never destroyed: at exit Qt's own statics are already gone, and a
// QApplication destroyed then crashes in its clean-up routines (seen with a
// folder model in the window under test).
inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "selvarune-test";
  static char* argv[] = {name, nullptr};
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

// Answers the modal windows in the order they appear: each answer is given to
// the next modal window that was not answered before. Whatever is left
// unanswered when the object dies is dropped.
class ModalAnswers {
 public:
  using Answer = std::function<void(QWidget*)>;

  ModalAnswers() {
    TestApplication();
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  void Then(Answer answer) { answers_.push_back(std::move(answer)); }
  bool AllGiven() const { return answers_.empty(); }
  int Given() const { return given_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || answers_.empty() || modal == last_.data() || !modal->isVisible()) return;
    last_ = modal;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    ++given_;
    // Answered from a fresh event, not from inside this timer: the answer may
    // open a nested loop of its own (a dialog's overwrite question), and a
    // timer never fires again while its own slot runs.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, modal, [target, answer = std::move(answer)] {
      if (target) answer(target.data());
    });
  }

  QTimer timer_;
  std::deque<Answer> answers_;
  QPointer<QWidget> last_;
  int given_ = 0;
};

}  // namespace selvarune::testing
