#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QTest>

#include "designer/ui/TfrmMain.h"
#include "tests/designer_ui/ScriptedUserDialogs.h"

namespace vn::test {

// A real main window over a registry of its own in a fresh directory, with
// dialogs answered by script. Test classes call these from init() and cleanup().
class MainWindowTestBase : public QObject {
 protected:
  std::filesystem::path dir_;
  std::unique_ptr<ScriptedUserDialogs> dialogs_;
  std::unique_ptr<TfrmMain> window_;

  void setUpWindowTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-window-XXXXXX").string();
    QVERIFY(::mkdtemp(pattern.data()));
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "registry");
    qputenv("VARNEL_REGISTRY_DIR", QByteArray::fromStdString((dir_ / "registry").string()));
    dialogs_ = std::make_unique<ScriptedUserDialogs>();
  }
  void tearDownWindowTest() {
    if (window_) window_->document().SetModified(false);
    window_.reset();
    QCOMPARE(dialogs_->unexpected, 0);
    std::filesystem::remove_all(dir_);
  }
  TfrmMain& start() {
    window_ = std::make_unique<TfrmMain>(*dialogs_, std::vector<std::string>{});
    window_->show();
    window_->FormActivate();
    return *window_;
  }
};

}  // namespace vn::test
