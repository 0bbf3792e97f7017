#include "platform/sourceedit/SourceEdit.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QVBoxLayout>

namespace vn {

namespace {

// Scintilla offers 32 markers; the few colours in use each get one.
constexpr int kFirstMarker = 1;
constexpr int kLastMarker = 24;

}  // namespace

SourceEdit::SourceEdit(QWidget* parent) : QWidget(parent), editor_(new QsciScintilla(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);

  QFont font("Courier New", 10);
  font.setStyleHint(QFont::TypeWriter);
  if (!QFontInfo(font).fixedPitch()) {
    const int size = font.pointSize();
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(size);
  }
  editor_->setFont(font);
  editor_->setMarginsFont(font);
  editor_->setMarginType(0, QsciScintilla::NumberMargin);
  editor_->setMarginWidth(0, QStringLiteral("00000"));
  editor_->setMarginWidth(1, 0);
  editor_->setEolMode(QsciScintilla::EolWindows);
  editor_->setUtf8(true);
  editor_->setWrapMode(QsciScintilla::WrapNone);
  // The horizontal scroll bar follows the longest line instead of a fixed width.
  editor_->setScrollWidth(1);
  editor_->setScrollWidthTracking(true);
}

void SourceEdit::setText(const QString& text) {
  const bool readOnly = editor_->isReadOnly();
  editor_->setReadOnly(false);
  editor_->setText(text);
  editor_->setReadOnly(readOnly);
  refreshLineColours();
}

QString SourceEdit::text() const { return editor_->text(); }

void SourceEdit::setReadOnly(bool readOnly) { editor_->setReadOnly(readOnly); }

bool SourceEdit::isReadOnly() const { return editor_->isReadOnly(); }

void SourceEdit::setCaret(int line, int column) {
  const int lastLine = std::max(0, editor_->lines() - 1);
  const int l = std::clamp(line - 1, 0, lastLine);
  QString lineText = editor_->text(l);
  while (lineText.endsWith('\n') || lineText.endsWith('\r')) lineText.chop(1);
  const int c = std::clamp(column - 1, 0, static_cast<int>(lineText.size()));
  editor_->setCursorPosition(l, c);
  editor_->ensureCursorVisible();
}

int SourceEdit::caretLine() const {
  int line = 0, index = 0;
  editor_->getCursorPosition(&line, &index);
  return line + 1;
}

int SourceEdit::caretColumn() const {
  int line = 0, index = 0;
  editor_->getCursorPosition(&line, &index);
  return index + 1;
}

int SourceEdit::lineCount() const { return editor_->lines(); }

void SourceEdit::setLineColours(LineColour lineColour) {
  lineColour_ = std::move(lineColour);
  refreshLineColours();
}

void SourceEdit::refreshLineColours() {
  const int lines = editor_->lines();
  shown_.assign(static_cast<std::size_t>(lines), std::nullopt);
  for (int marker = kFirstMarker; marker <= kLastMarker; ++marker) editor_->markerDeleteAll(marker);
  if (lineColour_) {
    for (int line = 1; line <= lines; ++line) {
      const std::optional<QColor> colour = lineColour_(line);
      if (!colour) continue;
      const int marker = markerFor(*colour);
      if (marker < 0) continue;
      editor_->markerAdd(line - 1, marker);
      shown_[static_cast<std::size_t>(line - 1)] = colour;
    }
  }
  editor_->viewport()->update();
}

std::optional<QColor> SourceEdit::lineBackground(int line) const {
  if (line < 1 || line > static_cast<int>(shown_.size())) return std::nullopt;
  return shown_[static_cast<std::size_t>(line - 1)];
}

int SourceEdit::markerFor(const QColor& colour) {
  const QRgb key = colour.rgba();
  if (const auto it = markers_.constFind(key); it != markers_.constEnd()) return *it;
  const int marker = kFirstMarker + static_cast<int>(markers_.size());
  if (marker > kLastMarker) return -1;
  editor_->markerDefine(QsciScintilla::Background, marker);
  editor_->setMarkerBackgroundColor(colour, marker);
  markers_.insert(key, marker);
  return marker;
}

}  // namespace vn
