/*
 * Builds group boxes, radio groups and panels from a TControl model. Group boxes and radio groups
 * are QGroupBoxes titled with Caption. The radio group fills a grid layout with one radio button
 * per item and writes a clicked button's index back as ItemIndex. The panel is a QFrame subclass
 * that paints its own caption, placed by the model's alignment and edged by its bevel.
 */
#include "platform/views/ContainerViews.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>

#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {
// Ordinals of TPanelBevel and TAlignment.
constexpr int bvNone = 0, bvLowered = 1, bvSpace = 3;
constexpr int taLeftJustify = 0, taRightJustify = 1;
}  // namespace

class PanelFrame : public QFrame {
 public:
  using QFrame::QFrame;
  QString caption;
  Qt::Alignment alignment = Qt::AlignCenter;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The text is inset two pixels at each side, and an ampersand marks the next letter as a
    // mnemonic instead of being drawn.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), static_cast<int>(alignment) | Qt::TextShowMnemonic, caption);
  }
};

GroupBoxView::GroupBoxView(TControl& control, QWidget* parent)
    : ControlView(control, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget())) {
  applyAll();
}

void GroupBoxView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Caption")) box_->setTitle(fromCp1252(model()->text("Caption")));
}

RadioGroupView::RadioGroupView(TControl& control, QWidget* parent)
    : ControlView(control, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget())) {
  auto* grid = new QGridLayout(box_);
  grid->setContentsMargins(8, 4, 4, 4);
  grid->setSpacing(0);
  applyAll();
}

void RadioGroupView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Caption")) box_->setTitle(fromCp1252(model()->text("Caption")));
  if (touches(path, "Items") || touches(path, "Columns") || touches(path, "ItemIndex"))
    rebuild(touches(path, "Columns"));
}

void RadioGroupView::rebuild(bool relayout) {
  const StringList& items = model()->lines("Items");
  // Buttons are rebuilt when Columns changed or the item count differs. Otherwise only their texts
  // and checks are refreshed.
  if (relayout || buttons_.size() != items.size()) {
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(box_->layout());
    // A Columns value below 1 counts as one column.
    int columns = std::max<int>(1, static_cast<int>(model()->ordinal("Columns")));
    int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto* b = new QRadioButton(box_);
      int index = static_cast<int>(i);
      // Buttons fill each column top to bottom: 5 items in 2 columns give 3 rows, and item 4 lands
      // in row 1, column 1.
      grid->addWidget(b, index % std::max(rows, 1), index / std::max(rows, 1));
      connect(b, &QRadioButton::clicked, this, [this, index] { writeBack("ItemIndex", std::int64_t{index}); });
      buttons_.push_back(b);
    }
  }
  auto chosen = model()->ordinal("ItemIndex");
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setText(fromCp1252(items[i]));
    // With exclusivity off, every button can be cleared, so an ItemIndex of -1 or past the end
    // leaves none checked.
    buttons_[i]->setAutoExclusive(false);
    buttons_[i]->setChecked(static_cast<std::int64_t>(i) == chosen);
    buttons_[i]->setAutoExclusive(true);
    // Buttons made after the box is shown stay hidden unless shown explicitly.
    buttons_[i]->setVisible(true);
  }
}

PanelView::PanelView(TControl& control, QWidget* parent)
    : ControlView(control, new PanelFrame(parent)), frame_(static_cast<PanelFrame*>(widget())) {
  applyAll();
}

void PanelView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  if (touches(path, "Caption")) frame_->caption = fromCp1252(m.text("Caption"));
  if (touches(path, "Alignment")) {
    auto a = m.ordinal("Alignment");
    frame_->alignment = Qt::AlignVCenter | (a == taLeftJustify    ? Qt::AlignLeft
                                            : a == taRightJustify ? Qt::AlignRight
                                                                  : Qt::AlignHCenter);
  }
  if (touches(path, "BevelOuter") || touches(path, "BevelWidth")) {
    auto outer = m.ordinal("BevelOuter");
    // A space bevel keeps its room but draws no edge.
    frame_->setFrameShape(outer == bvNone || outer == bvSpace ? QFrame::NoFrame : QFrame::Panel);
    frame_->setFrameShadow(outer == bvLowered ? QFrame::Sunken : QFrame::Raised);
    // A BevelWidth below 1 still draws a one-pixel line.
    frame_->setLineWidth(static_cast<int>(std::max<std::int64_t>(1, m.ordinal("BevelWidth"))));
  }
  // The caption and alignment live in PanelFrame fields, so a repaint is asked for to show their
  // changes.
  frame_->update();
}

}  // namespace vn
