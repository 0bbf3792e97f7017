/*
 * Builds a tab widget of three pages, each a row of checkable tool buttons in an exclusive group:
 * an arrow, a disabled spacer, then that page's tools from paletteTools. The checked tool, read
 * through tools_, names the class to insert next. Changing tabs resets the hidden pages to their
 * arrows.
 */
#include "designer/ui/ControlPalette.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

#include "designer/ui/PaletteTools.h"
#include "platform/views/ControlGlyphs.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

// The bar must already have its layout. The arrows pass an empty glyph class.
QToolButton* makeButton(QWidget* bar, const char* name, const QString& glyphClass) {
  auto* b = new QToolButton(bar);
  b->setObjectName(QString::fromLatin1(name));
  b->setFixedSize(32, 32);
  b->setAutoRaise(true);
  b->setCheckable(true);
  b->setIconSize(QSize(24, 24));
  b->setIcon(QIcon(controlGlyph(glyphClass, 24)));
  bar->layout()->addWidget(b);
  return b;
}

}  // namespace

ControlPalette::ControlPalette(QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("PageControlObjects"));
  for (int page = 0; page < 3; ++page) {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    groups_[page] = new QButtonGroup(bar);
    // Exclusive, so checking any tool unchecks the bar's arrow, and checking the arrow releases
    // every tool.
    groups_[page]->setExclusive(true);

    arrows_[page] = makeButton(bar, paletteArrowNames[page], QString());
    arrows_[page]->setChecked(true);
    groups_[page]->addButton(arrows_[page]);

    auto* spacer = new QToolButton(bar);
    spacer->setFixedSize(8, 32);
    spacer->setAutoRaise(true);
    // The spacer joins no group, so it never takes part in the exclusive choice.
    spacer->setEnabled(false);
    layout->addWidget(spacer);

    for (const PaletteTool& tool : paletteTools()) {
      if (tool.page != page) continue;
      QToolButton* b = makeButton(bar, tool.buttonName, QString::fromLatin1(tool.className));
      b->setToolTip(QString::fromLatin1(tool.hint));
      groups_[page]->addButton(b);
      // tools_ ends up in table order because pages run 0 to 2 and the table is grouped by page in
      // that order.
      tools_.push_back(b);
    }
    layout->addStretch(1);
    addTab(bar, fromCp1252(palettePageNames[page]));
  }
  connect(this, &QTabWidget::currentChanged, this, &ControlPalette::pageChanged);
}

std::string ControlPalette::pendingClassName() const {
  auto tools = paletteTools();
  for (std::size_t i = 0; i < tools.size(); ++i)
    if (tools_[i]->isChecked()) return tools[i].className;
  return {};
}

void ControlPalette::pressArrows() {
  for (auto* arrow : arrows_) arrow->setChecked(true);
}

void ControlPalette::pressTool(const std::string& buttonName) {
  // An unknown name does nothing.
  if (auto* b = button(buttonName)) b->setChecked(true);
}

QAbstractButton* ControlPalette::button(const std::string& buttonName) const {
  // Searches all descendants by object name, arrows included; nullptr when none matches.
  return findChild<QAbstractButton*>(QString::fromStdString(buttonName));
}

// A tool chosen on the page now shown stays chosen; the other bars return to
// selection mode, so a tool left pressed on a hidden page cannot insert.
void ControlPalette::pageChanged(int index) {
  for (int page = 0; page < 3; ++page)
    if (page != index) arrows_[page]->setChecked(true);
}

}  // namespace vn
