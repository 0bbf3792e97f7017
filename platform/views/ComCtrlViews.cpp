/*
 * Maps track bars, progress bars and string grids onto Qt widgets from a TControl model. Each
 * constructor builds the widget, hands it to ControlView and calls applyAll. The track bar also
 * writes a moved thumb back as Position. Each apply here sets all of its properties on every call,
 * whatever the path.
 */
#include "platform/views/ComCtrlViews.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QSlider>
#include <QTableWidget>

#include "platform/views/ColorMap.h"

namespace vn {

namespace {
// Ordinals of TTrackBarOrientation / TProgressBarOrientation, TTickMark, TTickStyle,
// TScrollStyle and the grid option goEditing.
constexpr int trVertical = 1;
constexpr int tmTopLeft = 1, tmBoth = 2;
constexpr int tsNone = 0;
constexpr int ssHorizontal = 1, ssVertical = 2, ssBoth = 3;
constexpr int goVertLine = 2, goHorzLine = 3, goEditing = 10;

// Model values are 64-bit, and clamping keeps a huge one from wrapping: 5000000000 becomes
// 2147483647.
int toInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

TrackBarView::TrackBarView(TControl& control, QWidget* parent)
    : ControlView(control, new QSlider(parent)), slider_(static_cast<QSlider*>(widget())) {
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    // Only a value that differs from the model is written, so the setValue in apply is not written
    // back again.
    if (model() && model()->ordinal("Position") != value) writeBack("Position", std::int64_t{value});
  });
  applyAll();
}

void TrackBarView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  slider_->setOrientation(m.ordinal("Orientation") == trVertical ? Qt::Vertical : Qt::Horizontal);
  // The range comes first because QSlider clamps the value into its current range, so a Position
  // past Max shows at Max.
  slider_->setRange(toInt(m.ordinal("Min")), toInt(m.ordinal("Max")));
  slider_->setValue(toInt(m.ordinal("Position")));
  slider_->setPageStep(toInt(m.ordinal("PageSize")));
  slider_->setSingleStep(toInt(m.ordinal("LineSize")));
  slider_->setTickInterval(toInt(m.ordinal("Frequency")));
  auto marks = m.ordinal("TickMarks");
  // A TickStyle of tsNone hides the ticks whatever TickMarks holds. Otherwise tmBoth puts ticks on
  // both sides, tmTopLeft above, and any other mark below.
  slider_->setTickPosition(m.ordinal("TickStyle") == tsNone ? QSlider::NoTicks
                           : marks == tmBoth                ? QSlider::TicksBothSides
                           : marks == tmTopLeft             ? QSlider::TicksAbove
                                                            : QSlider::TicksBelow);
}

ProgressBarView::ProgressBarView(TControl& control, QWidget* parent)
    : ControlView(control, new QProgressBar(parent)), bar_(static_cast<QProgressBar*>(widget())) {
  bar_->setTextVisible(false);
  applyAll();
}

void ProgressBarView::apply(const std::string& path) {
  // The bar paints at once when its value moves; while a new view is built it
  // is not shown yet, so its values come before the common ones show it.
  TControl& m = *model();
  bar_->setOrientation(m.ordinal("Orientation") == trVertical ? Qt::Vertical : Qt::Horizontal);
  bar_->setRange(toInt(m.ordinal("Min")), toInt(m.ordinal("Max")));
  bar_->setValue(toInt(m.ordinal("Position")));
  ControlView::apply(path);
}

StringGridView::StringGridView(TControl& control, QWidget* parent)
    : ControlView(control, new QTableWidget(parent)), grid_(static_cast<QTableWidget*>(widget())) {
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  applyAll();
}

void StringGridView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  // A file may ask for any size; more cells than this could not be seen anyway.
  constexpr int shownLimit = 10000;
  // Counts are clamped to 0..10000, and fixed counts to those clamped counts: ColCount 3 with
  // FixedCols 5 gives 3 fixed columns.
  int cols = std::clamp(toInt(m.ordinal("ColCount")), 0, shownLimit);
  int rows = std::clamp(toInt(m.ordinal("RowCount")), 0, shownLimit);
  int fixedCols = std::clamp(toInt(m.ordinal("FixedCols")), 0, cols);
  int fixedRows = std::clamp(toInt(m.ordinal("FixedRows")), 0, rows);
  grid_->setColumnCount(cols);
  grid_->setRowCount(rows);
  grid_->horizontalHeader()->setDefaultSectionSize(toInt(m.ordinal("DefaultColWidth")));
  grid_->verticalHeader()->setDefaultSectionSize(toInt(m.ordinal("DefaultRowHeight")));
  // Rows may then be as low as one pixel.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  SetValue options = m.set("Options");
  // Either grid-line option shows the grid, as QTableWidget draws both kinds of line or none.
  grid_->setShowGrid(options.contains(goVertLine) || options.contains(goHorzLine));
  grid_->setEditTriggers(options.contains(goEditing) ? QAbstractItemView::AllEditTriggers
                                                     : QAbstractItemView::NoEditTriggers);
  auto bars = m.ordinal("ScrollBars");
  grid_->setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                             : Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
  QColor fixed = toQColor(m.ordinal("FixedColor"));
  // Only fixed cells get an item created; a plain cell without one already has the default
  // background and flags. Fixed cells are enabled but neither selectable nor editable.
  auto paintCell = [&](int r, int c, bool isFixed) {
    QTableWidgetItem* cell = grid_->item(r, c);
    if (!cell) {
      if (!isFixed) return;
      cell = new QTableWidgetItem;
      grid_->setItem(r, c, cell);
    }
    cell->setBackground(isFixed && fixed.isValid() ? QBrush(fixed) : QBrush());
    cell->setFlags(isFixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  };
  // Cells that were fixed before and are no longer lose their colour.
  int lastFixedRows = std::max(fixedRows, shownFixedRows_), lastFixedCols = std::max(fixedCols, shownFixedCols_);
  // Rows below the larger of the old and new fixed-row counts are scanned across all columns, the
  // others only as far as the larger fixed-column count. For example, fixed rows going from 2 to 1
  // repaints row 1 as plain cells.
  for (int r = 0; r < rows; ++r)
    for (int c = 0, end = r < lastFixedRows ? cols : std::min(cols, lastFixedCols); c < end; ++c)
      paintCell(r, c, r < fixedRows || c < fixedCols);
  // Remembered so the next apply can clear cells that stop being fixed.
  shownFixedRows_ = fixedRows;
  shownFixedCols_ = fixedCols;
}

}  // namespace vn
