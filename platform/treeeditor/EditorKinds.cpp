/*
 * Maps an editor kind code to what the tree editor's link asks of its control: whether the kind
 * has an editor, whether a popup is open, the text it leaves, its alignment, its change signal and
 * its first selection. Each function casts the plain QWidget according to the kind, so the caller
 * must pass a control of the kind it names. Only selectForTyping tests the type at run time, with
 * qobject_cast.
 */
#include "platform/treeeditor/EditorKinds.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>

#include "controls/NumEditValue.h"
#include "platform/editwidgets/KRButtonEditWidget.h"
#include "platform/editwidgets/KRColorEditWidget.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

bool listShown(QWidget& control) {
  // Combo, colour and font editors are all reached as a QComboBox here, and the open state is that
  // of its popup list.
  QAbstractItemView* list = static_cast<QComboBox&>(control).view();
  return list && list->isVisible();
}

// True when any date section is shown; a time-only editor gives false and is then treated as a
// time.
bool dateKind(KRDateTimeEditWidget& edit) { return (edit.displayedSections() & QDateTimeEdit::DateSections_Mask) != 0; }

}  // namespace

// Exactly the seven TEditorKind codes give true; 0, 5, 7 and 8 give false.
bool hasEditorKind(int kind) {
  switch (kind) {
    case ekEdit:
    case ekButtonEdit:
    case ekComboEdit:
    case ekNumEdit:
    case ekDateTimeEdit:
    case ekColorEdit:
    case ekFontEdit:
      return true;
    default:
      return false;
  }
}

bool controlOpen(int kind, QWidget& control) {
  switch (kind) {
    case ekButtonEdit:
      // The button editor counts as open while its button handler runs.
      return static_cast<KRButtonEditWidget&>(control).buttonClicking();
    case ekComboEdit:
    case ekColorEdit:
    case ekFontEdit:
      return listShown(control);
    case ekNumEdit:
      return static_cast<KRNumEditWidget&>(control).popupVisible();
    case ekDateTimeEdit: {
      auto& edit = static_cast<KRDateTimeEditWidget&>(control);
      // Open only when a calendar popup is enabled, the editor shows a date and the calendar is
      // visible.
      return edit.calendarPopup() && dateKind(edit) && edit.calendarWidget()->isVisible();
    }
    default:
      return false;
  }
}

QString writtenText(int kind, QWidget& control) {
  switch (kind) {
    case ekEdit:
    case ekButtonEdit:
      return static_cast<QLineEdit&>(control).text();
    case ekComboEdit:
    case ekColorEdit:
      return static_cast<QComboBox&>(control).currentText();
    case ekNumEdit: {
      NumEditCore& core = static_cast<KRNumEditWidget&>(control).core();
      // The checked value is formatted with the editor's own format and then brought from
      // Windows-1252 into a QString.
      return fromCp1252(FormatValue(core.GetCheckedValue(), core.format()));
    }
    case ekDateTimeEdit: {
      auto& edit = static_cast<KRDateTimeEditWidget&>(control);
      // Dates use the locale's short format and times its long one.
      return dateKind(edit) ? QLocale().toString(edit.date(), QLocale::ShortFormat)
                            : QLocale().toString(edit.time(), QLocale::LongFormat);
    }
    case ekFontEdit:
      return static_cast<KRFontEditWidget&>(control).fontName();
    default:
      return {};
  }
}

bool rightAligned(int kind, QWidget& control) {
  // The alignment starts with no flags, so kinds not listed, and a combo without a line edit,
  // report false.
  Qt::Alignment alignment;
  switch (kind) {
    case ekEdit:
    case ekButtonEdit:
    case ekNumEdit:
      alignment = static_cast<QLineEdit&>(control).alignment();
      break;
    case ekComboEdit:
      if (QLineEdit* line = static_cast<QComboBox&>(control).lineEdit()) alignment = line->alignment();
      break;
    case ekDateTimeEdit:
      alignment = static_cast<QDateTimeEdit&>(control).alignment();
      break;
    default:
      break;
  }
  return (alignment & Qt::AlignRight) != 0;
}

QMetaObject::Connection connectChange(int kind, QWidget& control, std::function<void()> changed) {
  switch (kind) {
    case ekEdit:
    case ekButtonEdit:
    case ekNumEdit:
      return QObject::connect(&static_cast<KREditWidget&>(control), &KREditWidget::editChanged, changed);
    case ekComboEdit:
      // An editable combo reports every text change, while the colour editor reports index changes
      // only.
      return QObject::connect(&static_cast<QComboBox&>(control), &QComboBox::currentTextChanged, changed);
    case ekColorEdit:
      return QObject::connect(&static_cast<QComboBox&>(control), &QComboBox::currentIndexChanged, changed);
    case ekDateTimeEdit:
      return QObject::connect(&static_cast<QDateTimeEdit&>(control), &QDateTimeEdit::dateTimeChanged, changed);
    case ekFontEdit:
      return QObject::connect(&static_cast<KRFontEditWidget&>(control), &KRFontEditWidget::fontChosen, changed);
    // Unknown kinds return a default Connection, which holds no connection.
    default:
      return {};
  }
}

void selectForTyping(QWidget& control) {
  // Chosen by type, not by kind: a date-time edit gets its first section selected, and a line edit
  // or an editable combo's line edit gets all of its text selected. Any other widget is left as it
  // is.
  if (auto* dateTime = qobject_cast<QDateTimeEdit*>(&control))
    dateTime->setSelectedSection(dateTime->sectionAt(0));
  else if (auto* line = qobject_cast<QLineEdit*>(&control))
    line->selectAll();
  else if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
    combo->lineEdit()->selectAll();
}

}  // namespace vn
