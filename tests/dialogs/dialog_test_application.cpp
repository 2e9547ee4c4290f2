/*
 * Registers, during static initialisation, a gtest environment that owns the QApplication;
 * TestApplication finds it through Qt's instance pointer, so it may be called only once SetUp has
 * run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "dialogs/dialog_test_support.h"

namespace selvarune::testing {
namespace {

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  // QApplication keeps references to argc and argv, so they are members that outlive it.
  int argc_ = 1;
  char name_[13] = "test_dialogs";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// gtest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

QApplication& TestApplication() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace selvarune::testing
