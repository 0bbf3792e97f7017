/*
 * Shows script files opened from disk as tab pages, each an Active check box above a source
 * editor, and keeps the checksum of the text it read. OpenScriptFile builds and adds the page
 * before reading, then reads the raw bytes, joins them with joinScriptLines, shows them converted
 * from CP1252 and hashes that same joined text, so SameChecksum compares against exactly what is
 * shown. Each call replaces Editor, but Checksum changes only when the read succeeds.
 */
#include "debugger/TVND_Wait.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/ScriptText.h"
#include "debugger/UnCheckSum.h"
#include "platform/sourceedit/SourceEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vn {

namespace {

std::string readFile(const QString& fileName) {
  // Binary mode keeps the bytes as they are on disk; QFile::encodeName turns the name into the
  // local 8-bit form the stream expects.
  std::ifstream in(QFile::encodeName(fileName).toStdString(), std::ios::binary);
  if (!in) {
    // errno is read at once, before building the message can change it.
    const std::string reason = std::strerror(errno);
    throw std::runtime_error("Datei " + toCp1252(fileName) +
                             " kann nicht ge\xF6"
                             "ffnet werden. " +
                             reason);
  }
  // Reads the whole stream into one string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TVND_Wait::TVND_Wait(QWidget* parent) : TBaseForm(parent) {
  setObjectName(QStringLiteral("VND_Wait"));
  setWindowTitle(QStringLiteral("Wait Form"));
  // Closing the window also deletes it, so no pointer to it may be kept past close.
  setAttribute(Qt::WA_DeleteOnClose);
  Pc = new QTabWidget(this);
  Pc->setObjectName(QStringLiteral("Pc"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Pc);
}

void TVND_Wait::OpenScriptFile(const QString& fileName) {
  auto* page = new QWidget(Pc);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* panel = new QFrame(page);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFixedHeight(41);
  auto* active = new QCheckBox(QStringLiteral("Active"), panel);
  active->move(15, 15);
  Editor = new SourceEdit(page);
  layout->addWidget(panel);
  layout->addWidget(Editor, 1);
  // The tab is labelled with the file name alone, without its directory.
  Pc->addTab(page, QFileInfo(fileName).fileName());

  const std::string text = joinScriptLines(readFile(fileName));
  Editor->setText(fromCp1252(text));
  // The checksum is taken over the joined text, not over the file's raw bytes.
  Checksum = GetCheckSum(text);
}

void TVND_Wait::SaveScript() {}

bool TVND_Wait::SameChecksum(const std::string& checksum) const { return checksum == Checksum; }

void TVND_Wait::closeEvent(QCloseEvent* event) { event->accept(); }

// Esc does not close the window.
void TVND_Wait::reject() {}

}  // namespace vn
