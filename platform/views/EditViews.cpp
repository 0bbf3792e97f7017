/*
 * Views for single-line and multi-line text controls. Each wraps a Qt editor and extends
 * ControlView::apply with that editor's own properties. User edits flow back through writeBack,
 * converted to Windows-1252. Text from the model is set only when it differs from what the editor
 * shows, so an unchanged value triggers no change signal.
 */
#include "platform/views/EditViews.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {
// Ordinals of TAlignment and TScrollStyle.
constexpr int taRightJustify = 1, taCenter = 2;
constexpr int ssHorizontal = 1, ssVertical = 2, ssBoth = 3;
}  // namespace

LineEditView::LineEditView(TControl& control, QWidget* parent)
    : ControlView(control, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(widget())) {
  // textEdited fires for user edits only, not for setText, so text applied from the model is never
  // written straight back.
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { writeBack("Text", toCp1252(text)); });
  applyAll();
}

void LineEditView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Text")) {
    QString text = fromCp1252(model()->text("Text"));
    if (edit_->text() != text) edit_->setText(text);
  }
  if (touches(path, "ReadOnly")) edit_->setReadOnly(model()->boolean("ReadOnly"));
  if (touches(path, "MaxLength")) {
    auto max = model()->ordinal("MaxLength");
    // A MaxLength of 0 or less maps to 32767, which is QLineEdit's own default maximum.
    edit_->setMaxLength(max > 0 ? static_cast<int>(max) : 32767);
  }
  if (touches(path, "PasswordChar"))
    edit_->setEchoMode(model()->ordinal("PasswordChar") ? QLineEdit::Password : QLineEdit::Normal);
}

MemoView::MemoView(TControl& control, QWidget* parent)
    : ControlView(control, new QPlainTextEdit(parent)), memo_(static_cast<QPlainTextEdit*>(widget())) {
  // textChanged fires for setPlainText too, hence the updating check. An empty editor splits into
  // one empty line; it is cleared so that it equals an empty Lines list. The comparison skips the
  // write when the lines already match the model.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (updating()) return;
    StringList lines;
    for (const QString& line : memo_->toPlainText().split('\n')) lines.push_back(toCp1252(line));
    if (lines.size() == 1 && lines.front().empty()) lines.clear();
    if (model() && model()->lines("Lines") != lines) writeBack("Lines", std::move(lines));
  });
  applyAll();
}

void MemoView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Lines")) {
    QStringList lines;
    for (const std::string& line : model()->lines("Lines")) lines << fromCp1252(line);
    QString text = lines.join('\n');
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
  }
  if (touches(path, "ReadOnly")) memo_->setReadOnly(model()->boolean("ReadOnly"));
  if (touches(path, "WordWrap"))
    memo_->setLineWrapMode(model()->boolean("WordWrap") ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  if (touches(path, "ScrollBars")) {
    auto bars = model()->ordinal("ScrollBars");
    // Any other ordinal, such as the none value 0, turns both bars off.
    bool h = bars == ssHorizontal || bars == ssBoth, v = bars == ssVertical || bars == ssBoth;
    memo_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
  if (touches(path, "Alignment")) {
    auto a = model()->ordinal("Alignment");
    QTextOption option = memo_->document()->defaultTextOption();
    // Only the two named ordinals change the alignment; every other value aligns left.
    option.setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    memo_->document()->setDefaultTextOption(option);
  }
}

}  // namespace vn
