/*
 * SourceEdit hosts a QsciScintilla editor that fills the widget and gives its owner 1-based lines
 * and columns over the editor's 0-based ones. Line colours are pulled: refreshLineColours() asks
 * the installed function about every line. It turns each background colour into a Scintilla
 * background marker and each text colour into a text-colour indicator, and records what it applied
 * in shown_ for lineBackground() and lineText(). A colour keeps the number numberFor gave it in
 * markers_ or indicators_ for the widget's lifetime. Once a range is used up, new colours are
 * dropped rather than shown.
 */
#include "platform/sourceedit/SourceEdit.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vn {

namespace {

// Scintilla offers 32 markers; the few colours in use each get one. Text
// colours are indicators, of which the container range is free for us.
constexpr int kFirstMarker = 1;
constexpr int kLastMarker = 24;
// Markers 1..24 and indicators 8..31 each allow 24 distinct colours over the widget's life,
// because numbers are never given back.
constexpr int kFirstIndicator = 8;
constexpr int kLastIndicator = 31;

}  // namespace

// The zero-margin layout lets the editor fill the widget, and the focus proxy passes focus given
// to this widget on to the editor.
SourceEdit::SourceEdit(QWidget* parent) : QWidget(parent), editor_(new QsciScintilla(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);

  QFont font("Courier New", 10);
  font.setStyleHint(QFont::TypeWriter);
  // If Courier New is not fixed pitch on this system, the system's fixed font is used instead, at
  // the same point size of 10.
  if (!QFontInfo(font).fixedPitch()) {
    const int size = font.pointSize();
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(size);
  }
  editor_->setFont(font);
  editor_->setMarginsFont(font);
  editor_->setMarginType(0, QsciScintilla::NumberMargin);
  // Margin 0 is made wide enough for five digits of line numbers. Margin 1 is hidden, so markers
  // show only as line backgrounds.
  editor_->setMarginWidth(0, QStringLiteral("00000"));
  editor_->setMarginWidth(1, 0);
  editor_->setEolMode(QsciScintilla::EolWindows);
  editor_->setUtf8(true);
  editor_->setWrapMode(QsciScintilla::WrapNone);
  // The horizontal scroll bar follows the longest line instead of a fixed width.
  editor_->setScrollWidth(1);
  editor_->setScrollWidthTracking(true);
}

// The read-only flag is lifted for the replacement and restored after it, so the owner can load
// text into a read-only editor. Colours are refreshed because line numbers now refer to different
// text.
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
  // The max guards against a line count of zero. For example, with 10 lines, setCaret(0, 1) goes
  // to index 0 and setCaret(99, 1) goes to index 9.
  const int lastLine = std::max(0, editor_->lines() - 1);
  const int l = std::clamp(line - 1, 0, lastLine);
  QString lineText = editor_->text(l);
  while (lineText.endsWith('\n') || lineText.endsWith('\r')) lineText.chop(1);
  // Trailing CR and LF are stripped, so a column past the end lands at the end of the visible
  // text. For "ab\r\n", column 10 clamps to index 2, before the line break.
  const int c = std::clamp(column - 1, 0, static_cast<int>(lineText.size()));
  editor_->setCursorPosition(l, c);
  editor_->ensureCursorVisible();
}

int SourceEdit::caretLine() const {
  int line = 0, index = 0;
  editor_->getCursorPosition(&line, &index);
  // The editor's line index starts at 0, so 1 is added; caretColumn() does the same for the index.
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

// Everything from the previous pass is cleared before any line is asked again, so a line whose
// function now returns none shows the editor's own colours.
void SourceEdit::refreshLineColours() {
  const int lines = editor_->lines();
  // shown_ is resized to the current line count, which keeps lineBackground() in step with the
  // text at the time of the last refresh.
  shown_.assign(static_cast<std::size_t>(lines), std::nullopt);
  for (int marker = kFirstMarker; marker <= kLastMarker; ++marker) editor_->markerDeleteAll(marker);
  clearTextColours();
  if (lineColour_) {
    for (int line = 1; line <= lines; ++line) {
      std::optional<LineColours> colours = lineColour_(line);
      if (!colours) continue;
      const int marker = markerFor(colours->background);
      // With no marker left for the background, the whole line is skipped. Its text colour is not
      // applied and shown_ keeps none.
      if (marker < 0) continue;
      editor_->markerAdd(line - 1, marker);
      if (colours->text) {
        const int indicator = indicatorFor(*colours->text);
        if (indicator >= 0)
          fillLine(line - 1, indicator);
        else
          colours->text.reset();
      }
      shown_[static_cast<std::size_t>(line - 1)] = colours;
    }
  }
  // The viewport is repainted so that the changed markers and indicators show at once.
  editor_->viewport()->update();
}

// In byte positions: the editor's line indexes count a line break as one.
void SourceEdit::fillLine(int line, int indicator) {
  const long start = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  // The line end position lies before the line break, so the indicator covers only the visible
  // characters.
  const long end = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
  editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, end - start);
}

void SourceEdit::clearTextColours() {
  // Only indicators defined through indicatorFor are cleared, each across the whole document
  // length.
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  for (const int indicator : std::as_const(indicators_)) {
    editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0L, length);
  }
}

std::optional<QColor> SourceEdit::lineBackground(int line) const {
  if (line < 1 || line > static_cast<int>(shown_.size())) return std::nullopt;
  const auto& colours = shown_[static_cast<std::size_t>(line - 1)];
  return colours ? std::optional<QColor>(colours->background) : std::nullopt;
}

std::optional<QColor> SourceEdit::lineText(int line) const {
  if (line < 1 || line > static_cast<int>(shown_.size())) return std::nullopt;
  const auto& colours = shown_[static_cast<std::size_t>(line - 1)];
  return colours ? colours->text : std::nullopt;
}

namespace {

// The number that stands for a colour in `table`, taken from first..last on
// first use and set up by define(number); -1 when the range is used up.
template <class Define>
int numberFor(QHash<QRgb, int>& table, const QColor& colour, int first, int last, Define define) {
  // The key includes alpha, so the same RGB with a different alpha gets its own number.
  const QRgb key = colour.rgba();
  if (const auto it = table.constFind(key); it != table.constEnd()) return *it;
  // Numbers are handed out in order because entries are never removed. The third distinct marker
  // colour gets 1 + 2 = 3, and the 25th would get 25, which is past 24, so it gets -1.
  const int number = first + static_cast<int>(table.size());
  // A failed colour is not inserted, so every later request for it fails in the same way.
  if (number > last) return -1;
  define(number);
  table.insert(key, number);
  return number;
}

}  // namespace

int SourceEdit::markerFor(const QColor& colour) {
  return numberFor(markers_, colour, kFirstMarker, kLastMarker, [&](int marker) {
    // A Background marker tints the whole line rather than drawing a symbol in the hidden margin.
    editor_->markerDefine(QsciScintilla::Background, marker);
    editor_->setMarkerBackgroundColor(colour, marker);
  });
}

int SourceEdit::indicatorFor(const QColor& colour) {
  return numberFor(indicators_, colour, kFirstIndicator, kLastIndicator, [&](int indicator) {
    // A TextColorIndicator recolours the text it covers instead of drawing over it.
    editor_->indicatorDefine(QsciScintilla::TextColorIndicator, indicator);
    editor_->setIndicatorForegroundColor(colour, indicator);
  });
}

}  // namespace vn
