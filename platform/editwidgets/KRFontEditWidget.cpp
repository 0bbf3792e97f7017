/*
 * Fills a list-only combo edit with the installed font families and shows a floating preview of
 * the highlighted font beside the open list. FontEditList holds the names and decides, on
 * close-up, which row the chosen font ends at; the Qt items are reordered to match. filling_ is
 * raised around each programmatic index change, so the currentIndexChanged handler reports only
 * keyboard choices on the closed list. Picks made in the open list are settled in closeUp, queued
 * after the popup has closed, which emits fontChosen only if the name changed.
 */
#include "platform/editwidgets/KRFontEditWidget.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

// Each font name in the control's font; a double line under the last of the
// recently used fonts.
class FontDelegate : public ComboEditItemDelegate {
 public:
  FontDelegate(KRFontEditWidget& edit) : ComboEditItemDelegate(edit), fontEdit_(edit) {}

  // The double line is drawn only when moveUsedToTop is on, on the row lastUsedIndex names: one
  // line on the item's bottom pixel row and one two pixels above it.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);
    const FontEditList& list = fontEdit_.list();
    if (!list.moveUsedToTop() || index.row() != list.lastUsedIndex()) return;
    p->setPen(option.palette.color(QPalette::Text));
    const QRect& r = option.rect;
    p->drawLine(r.left(), r.bottom() - 2, r.right(), r.bottom() - 2);
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }

 private:
  KRFontEditWidget& fontEdit_;
};

}  // namespace

// preview_ is a top-level tool window parented to the edit, so Qt deletes it with the edit.
// Because it never takes focus, keyboard highlighting in the open list keeps working while it is
// shown.
KRFontEditWidget::KRFontEditWidget(QWidget* parent)
    : KRComboEditWidget(parent, ListOnly{}),
      preview_(new QWidget(
          this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)),
      panel_(new QLabel(preview_)) {
  setItemDelegate(new FontDelegate(*this));
  preview_->setObjectName("TPForm");
  preview_->setAttribute(Qt::WA_ShowWithoutActivating);
  preview_->setAutoFillBackground(true);
  preview_->setPalette(QPalette(Qt::white));
  auto* layout = new QVBoxLayout(preview_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);
  panel_->setObjectName("Panel");
  panel_->setAlignment(Qt::AlignCenter);
  preview_->resize(300, 75);
  connect(this, &QComboBox::highlighted, this, &KRFontEditWidget::previewFont);
  // Keyboard choice on the closed list.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The event is skipped while filling, while the list is open (highlighted drives the preview
    // then, and closeUp settles the pick), and for -1, which an emptied combo reports.
    if (filling_ || view()->isVisible() || index < 0) return;
    fontName_ = itemText(index);
    emit fontChosen(fontName_);
  });
  fill();
  // This runs after fill so findText can find the font. If the font is not in the list, findText
  // gives -1 and nothing is selected, but fontName_ and the panel font still take the name.
  setFontName(QStringLiteral("MS Sans Serif"));
}

KRFontEditWidget::~KRFontEditWidget() = default;

void KRFontEditWidget::fill() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(toCp1252(family));
  setFontNames(std::move(names));
}

// filling_ keeps clear(), the adds and the reselection of fontName_ from being reported as a user
// choice.
void KRFontEditWidget::setFontNames(std::vector<std::string> names) {
  list_.setNames(std::move(names));
  filling_ = true;
  clear();
  for (const std::string& name : list_.names()) addItem(fromCp1252(name));
  setCurrentIndex(list_.indexOf(toCp1252(fontName_)));
  filling_ = false;
}

void KRFontEditWidget::setFontName(const QString& name) {
  fontName_ = name;
  filling_ = true;
  setCurrentIndex(findText(name));
  filling_ = false;
  QFont font(name);
  // The panel uses 32 px bold, the same as previewFont, so the preview looks alike whether it was
  // set by name or by highlight.
  font.setPixelSize(32);
  font.setBold(true);
  panel_->setFont(font);
}

void KRFontEditWidget::setPreviewText(const QString& text) {
  previewText_ = text;
  // The raw text is kept in previewText_ for each later previewFont; the panel shows what
  // FontEditList::previewText makes of it.
  panel_->setText(fromCp1252(FontEditList::previewText(toCp1252(text))));
}

void KRFontEditWidget::setPopUpSize(int width, int height) { preview_->resize(width, height); }

void KRFontEditWidget::previewFont(int index) {
  QFont font(itemText(index));
  font.setPixelSize(32);
  font.setBold(true);
  panel_->setFont(font);
  panel_->setText(fromCp1252(FontEditList::previewText(toCp1252(previewText_))));
}

void KRFontEditWidget::showPopup() {
  // An empty list is refilled before opening.
  if (count() == 0) fill();
  QComboBox::showPopup();
  QRect control(mapToGlobal(QPoint(0, 0)), size());
  // The preview is placed after the list opens, from the control's global rectangle, the preview's
  // size and the screen's available area. Without a screen, a very large area is assumed, so
  // placement is effectively unconstrained.
  QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
  auto place = FontEditList::previewPlace(
      {control.left(), control.top(), control.width(), control.height()}, preview_->width(), preview_->height(),
      {screenArea.left(), screenArea.top(), screenArea.width(), screenArea.height()});
  preview_->move(place.left, place.top);
  previewFont(currentIndex());
  preview_->show();
}

void KRFontEditWidget::hidePopup() {
  // Without a visible preview there is no pick to settle, so only the combo box closes.
  if (!preview_->isVisible()) {
    QComboBox::hidePopup();
    return;
  }
  // The highlighted row is read while the view is still open.
  int chosen = view()->currentIndex().row();
  QComboBox::hidePopup();
  preview_->hide();
  // After the combo box has taken the pick itself, so that the move is the last word.
  QMetaObject::invokeMethod(
      this, [this, chosen] { closeUp(chosen); }, Qt::QueuedConnection);
}

// CloseUp returns the row the chosen font ends at, or a negative value when there is nothing to
// apply. For example, a pick on row 40 that CloseUp puts at row 3 is removed at 40 and reinserted
// at 3, so the combo's order matches the list's.
void KRFontEditWidget::closeUp(int chosen) {
  int at = list_.CloseUp(chosen);
  if (at < 0) return;
  QString name = fromCp1252(list_.names()[static_cast<std::size_t>(at)]);
  filling_ = true;
  if (at != chosen) {
    removeItem(chosen);
    insertItem(at, name);
  }
  setCurrentIndex(at);
  filling_ = false;
  bool changed = name != fontName_;  // a pick may have reached it through the selection already
  setFontName(name);
  if (changed) emit fontChosen(name);
}

}  // namespace vn
