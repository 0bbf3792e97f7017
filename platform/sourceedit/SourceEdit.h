#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QsciScintilla;

namespace vn {

// A source editor: text, read-only switch, caret, and a background and text
// colour per line. Lines and columns count from 1.
//
// Line colours are pulled, not pushed: the owner installs a function that
// names the colour of a line (or none) and calls refreshLineColours()
// whenever the facts behind it change; every line is asked again then.
class SourceEdit : public QWidget {
  Q_OBJECT

 public:
  struct LineColours {
    QColor background;
    // None keeps the editor's text colour.
    std::optional<QColor> text;
  };
  using LineColour = std::function<std::optional<LineColours>(int line)>;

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
  // The colours a line shows now; none for the editor's own colours.
  std::optional<QColor> lineBackground(int line) const;
  std::optional<QColor> lineText(int line) const;

 private:
  int markerFor(const QColor& colour);
  int indicatorFor(const QColor& colour);
  void fillLine(int line, int indicator);
  void clearTextColours();

  QsciScintilla* editor_;
  LineColour lineColour_;
  QHash<QRgb, int> markers_;
  QHash<QRgb, int> indicators_;
  std::vector<std::optional<LineColours>> shown_;
};

}  // namespace vn
