/*
 * Builds the about dialog in code and fills it at run time. The constructor fixes the client size
 * and the silver background. buildControls creates every child at fixed pixel positions, and
 * FormCreate then fills them from the version information, the application's display name and
 * window icon, and the system figures. That order is required: FormCreate writes into widgets that
 * buildControls made and sizes the logo from PaintBoxLogo. Finally the dialog is centred on the
 * primary screen. ShowAbout runs one instance modally and owns it.
 */
#include "shared/about/TAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <memory>

#include "platform/qttext/QtCp1252.h"
#include "platform/stdctrls/MakerControls.h"
#include "shared/KRLib.h"
#include "shared/SystemFigures.h"
#include "shared/about/ProgramIcons.h"
#include "shared/about/TGradientFill.h"
#include "shared/about/TLabel3D.h"

namespace vn {

using namespace maker;

namespace {

constexpr int kClientWidth = 402;
// The window is 410 pixels high with its frame; a dialog frame of the classic
// scheme (caption 19, borders 2 x 3.5) leaves 384 of the designed 403 for the
// client area, so the controls kept at the bottom move up by 19.
constexpr int kClientHeight = 384;
// 384 - 403 = -19, added to every y position below the description.
constexpr int kBottomShift = kClientHeight - 403;

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0, 0, 0x80);

// Paints through a function: the logo and icon boxes.
class PaintBox : public QWidget {
 public:
  // The function gets the painter and the box itself, so it can centre its drawing in the box's
  // current size.
  PaintBox(QWidget* parent, std::function<void(QPainter&, const QWidget&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter, *this);
  }

 private:
  std::function<void(QPainter&, const QWidget&)> paint_;
};

// The platform's bevel as a line at its top: shadow, then highlight below it.
class TopLineBevel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRect(0, 1, width(), 1), Qt::white);
  }
};

// A pixel size keeps the fixed layout from shifting with the screen's DPI.
QFont labelFont(bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

// An empty place size means "put the label here and size it to its text". For example, QRect(180,
// 6, 0, 0) has width 0, so the label is moved to (180, 6) and adjustSize fits it to the text.
QLabel* label(QWidget* parent, const char* name, QRect place, bool bold = false, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  l->setFont(labelFont(bold));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  if (place.size().isEmpty()) {
    l->move(place.topLeft());
    l->adjustSize();
  } else {
    l->setGeometry(place);
  }
  return l;
}

// Link labels keep TLabel3D's AutoSize, so the caption set later in FormCreate decides their size.
TLabel3D* link(QWidget* parent, const char* name, QPoint at, int style) {
  auto* l = new TLabel3D(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(labelFont());
  l->setLabelStyle(style);
  l->setTextStyle(tsNone);
  l->setFontColor(QColor(0, 0, 0xFF));
  l->setColor(Qt::white);
  l->move(at);
  return l;
}

// '^' marks line breaks in the version strings; it is replaced after the Cp1252 decoding.
QString withLineBreaks(const std::string& text) {
  return fromCp1252(text).replace(QLatin1Char('^'), QLatin1Char('\n'));
}

}  // namespace

// Integer division drops partial kilobytes. 536870912 bytes gives 524288, and 1023 bytes gives "0
// KB".
QString memoryText(quint64 totalBytes, const QLocale& locale) {
  return locale.toString(static_cast<qulonglong>(totalBytes / 1024)) + QStringLiteral(" KB");
}

// The file name must be stored before FormCreate's LoadVersionInfo reads it.
TAbout::TAbout(QWidget* parent, const std::string& versionFile) : QDialog(parent) {
  InfoVersion.FileName = versionFile;
  setObjectName(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kSilver);
  setPalette(p);
  buildControls();
  FormCreate();
  // The dialog's centre is put on the centre of the screen's free area; without a primary screen
  // it stays where Qt put it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TAbout::buildControls() {
  panImage = new QWidget(this);
  panImage->setObjectName(QStringLiteral("panImage"));
  panImage->setGeometry(0, 0, kClientWidth, 60);
  panImage->setAutoFillBackground(true);
  QPalette white = panImage->palette();
  white.setColor(QPalette::Window, Qt::white);
  panImage->setPalette(white);

  // The logo is drawn unscaled at (0, 0), so it relies on FormCreate rendering it at this box's
  // 100 x 56 size.
  PaintBoxLogo = new PaintBox(panImage, [this](QPainter& painter, const QWidget&) { painter.drawPixmap(0, 0, logo_); });
  PaintBoxLogo->setObjectName(QStringLiteral("PaintBoxLogo"));
  PaintBoxLogo->setGeometry(40, 2, 100, 56);
  txtOwner = label(panImage, "txtOwner", QRect(180, 6, 0, 0), true);
  lblMail = label(panImage, "lblMail", QRect(180, 25, 0, 0), false, QStringLiteral("E-Mail:"));
  txtMail = link(panImage, "txtMail", QPoint(230, 25), lsEMailAddress);
  lblInternet = label(panImage, "lblInternet", QRect(180, 40, 0, 0), false, QStringLiteral("Internet:"));
  txtInternet = link(panImage, "txtInternet", QPoint(230, 40), lsWWWAddress);

  GradientFill = new TGradientFill(this);
  GradientFill->setObjectName(QStringLiteral("GradientFill"));
  GradientFill->setGeometry(0, 60, kClientWidth, 5);
  GradientFill->setBeginColor(kNavy);
  GradientFill->setEndColor(QColor(0x77, 0x77, 0xCC));  // $CC7777
  GradientFill->setFillDirection(fdLeftToRight);

  PaintBoxIcon = new PaintBox(this, [this](QPainter& painter, const QWidget& box) {
    // actualSize gives at most 32 x 32; a smaller icon is centred, e.g. 24 x 24 is drawn at (4,
    // 4).
    const QSize size = icon_.actualSize(QSize(32, 32));
    painter.drawPixmap((box.width() - size.width()) / 2, (box.height() - size.height()) / 2, icon_.pixmap(size));
  });
  PaintBoxIcon->setObjectName(QStringLiteral("PaintBoxIcon"));
  PaintBoxIcon->setGeometry(20, 80, 32, 32);

  txtTitle = new TLabel3D(this);
  txtTitle->setObjectName(QStringLiteral("txtTitle"));
  // AutoSize is off so the title keeps its 320 x 32 box whatever the caption's length.
  txtTitle->setAutoSize(false);
  txtTitle->setGeometry(70, 80, 320, 32);
  txtTitle->setTextStyle(tsHeavyRecessed);
  txtTitle->setShift(1);
  QFont titleFont(QStringLiteral("Times New Roman"));
  titleFont.setPixelSize(29);
  titleFont.setBold(true);
  txtTitle->setFont(titleFont);
  txtTitle->setFontColor(kNavy);
  txtTitle->setColor(kSilver);

  // The texts are prefixes; FormCreate appends the values to them.
  txtVersion = label(this, "txtVersion", QRect(70, 130, 320, 15), true, QStringLiteral("Version "));
  txtCopyright = label(this, "txtCopyright", QRect(70, 145, 320, 15), false, QStringLiteral("Copyright "));
  txtDescription = label(this, "txtDescription", QRect(70, 180, 320, 45));
  txtDescription->setWordWrap(true);
  txtLicence = label(this, "txtLicence", QRect(70, 235, 320, 30));
  txtLicence->setWordWrap(true);

  Bevel = new TopLineBevel(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  // 290 - 19 puts the line at y 271.
  Bevel->setGeometry(70, 290 + kBottomShift, 320, 5);
  lblMemory = label(this, "lblMemory", QRect(70, 300 + kBottomShift, 150, 15), false,
                    fromCp1252("Verf\xFCgbarer Arbeitsspeicher:"));
  txtMemory = label(this, "txtMemory", QRect(230, 300 + kBottomShift, 170, 15));
  lblCPU = label(this, "lblCPU", QRect(70, 315 + kBottomShift, 150, 15), false, QStringLiteral("Plattform, CPU:"));
  txtCPU = label(this, "txtCPU", QRect(230, 315 + kBottomShift, 170, 15));

  cmdClose = new QPushButton(QStringLiteral("OK"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setFont(labelFont(true));
  // 367 - 19 = 348, so the 25-pixel button ends at 373, inside the 384-pixel client area.
  cmdClose->setGeometry(310, 367 + kBottomShift, 80, 25);
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &TAbout::cmdCloseClick);
}

void TAbout::FormCreate() {
  // Runs after buildControls, because it uses the logo box's size.
  logo_ = programLogo(PaintBoxLogo->size());
  // The dialog shows whatever window icon the program set for itself, e.g. through setProgramIcon.
  icon_ = QApplication::windowIcon();

  InfoVersion.LoadVersionInfo();

  const QString title = QApplication::applicationDisplayName();
  setWindowTitle(fromCp1252("Info \xFC") + QStringLiteral("ber ") + title);
  txtOwner->setText(fromCp1252(InfoVersion.CompanyName));
  txtOwner->adjustSize();
  txtMail->setCaption(fromCp1252(InfoVersion.Mail));
  txtMail->setAddress(fromCp1252(InfoVersion.Mail));
  txtInternet->setCaption(fromCp1252(InfoVersion.Internet));
  txtInternet->setAddress(fromCp1252(InfoVersion.Internet));
  txtTitle->setCaption(title);
  // This gives "Version <short version>   (Build <full version>)".
  txtVersion->setText(txtVersion->text() + fromCp1252(InfoVersion.FileVersionShort) + QStringLiteral("   (Build ") +
                      fromCp1252(InfoVersion.FileVersion) + QStringLiteral(")"));
  txtCopyright->setText(txtCopyright->text() + fromCp1252(InfoVersion.LegalCopyright));
  txtDescription->setText(withLineBreaks(InfoVersion.FileDescription));
  txtLicence->setText(withLineBreaks(InfoVersion.Licence));

  txtMemory->setText(memoryText(totalPhysicalMemory()));
  // On a non-NT system the CPU row shows the free system resources instead, and the processor line
  // is skipped.
  if (!IsWindowsNT()) {
    lblCPU->setText(QStringLiteral("Systemressourcen:"));
    txtCPU->setText(QString::number(GetFreeResources(0)) + QStringLiteral("% frei"));
    return;
  }
  txtCPU->setText(fromCp1252(processorLine(processorCount(), processorType())));
}

void TAbout::cmdCloseClick() { accept(); }

// The dialog has no parent, so the unique_ptr is its only owner and deletes it on every way out.
void ShowAbout() {
  // Freed also when creating or showing it fails.
  std::unique_ptr<TAbout> about = std::make_unique<TAbout>();
  about->exec();
}

}  // namespace vn
