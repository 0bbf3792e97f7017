#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QsciScintilla;

namespace vn {

// A source editor: text, read-only switch, caret and a background colour per
// line. Lines and columns count from 1.
//
// Line colours are pulled, not pushed: the owner installs a function that
// names the colour of a line (or none) and calls refreshLineColours()
// whenever the facts behind it change; every line is asked again then.
class SourceEdit : public QWidget {
  Q_OBJECT

 public:
  using LineColour = std::function<std::optional<QColor>(int line)>;

  explicit SourceEdit(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const;

  void setReadOnly(bool readOnly);
  bool isReadOnly() const;

  // Puts the caret at the position (clamped to the text) and scrolls it into view.
  void setCaret(int line, int column);
  int caretLine() const;
  int caretColumn() const;
  int lineCount() const;

  void setLineColours(LineColour lineColour);
  void refreshLineColours();
  // The colour a line shows now; none for the editor's own background.
  std::optional<QColor> lineBackground(int line) const;

 private:
  int markerFor(const QColor& colour);

  QsciScintilla* editor_;
  LineColour lineColour_;
  QHash<QRgb, int> markers_;
  std::vector<std::optional<QColor>> shown_;
};

}  // namespace vn
