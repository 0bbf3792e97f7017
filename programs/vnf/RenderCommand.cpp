/*
 * Implements the render command: loads the form, creates a headless QApplication, has formPicture
 * draw the design form, encodes the picture as PNG in memory and stores it through writeOutput.
 */
#include <QApplication>
#include <QBuffer>
#include <iostream>

#include "designer/document/ScriptFormDocument.h"
#include "platform/classes/TControl.h"
#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"
#include "programs/vnf/FormPicture.h"
#include "programs/vnf/OutputFile.h"
#include "shared/about/MakerViews.h"

namespace vn {

int renderCommand(const std::string& path, const std::string& output, bool testMode, int scale) {
  FormFile file = loadFormFile(path);
  if (!file.document) {
    std::cerr << file.error << '\n';
    return 1;
  }
  // No display is needed, whatever the environment names.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, so they stay valid as locals for as long as
  // app lives.
  int argc = 1;
  char name[] = "vnf";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  registerMakerViews();  // the designer draws the maker's controls with these
  TControl& form = *file.document->DesignForm();
  QImage picture = formPicture(form, {testMode, scale});
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A null image comes from a size that cannot be allocated, so the message reports ClientWidth x
  // ClientHeight and the scale.
  if (picture.isNull() || !picture.save(&buffer, "PNG")) {
    std::cerr << path << ": no picture of " << form.ordinal("ClientWidth") << " x " << form.ordinal("ClientHeight")
              << " at scale " << scale << " can be made\n";
    return 1;
  }
  return writeOutput(path, output, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace vn
