#include "programs/vnf/FormPicture.h"

#include <QPainter>

#include "platform/views/FormView.h"

namespace vn {

namespace {

// The grid the designer shows on a new design surface.
constexpr int kGridStep = 10;

}  // namespace

QImage formPicture(TControl& form, const FormPictureOptions& options) {
  FormView view(form, nullptr);
  view.setGrid(true, kGridStep, kGridStep, Qt::black);
  view.setDesigning(!options.testMode);
  QImage image(view.size() * options.scale, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(options.scale);
  image.fill(Qt::transparent);
  view.render(&image);
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace vn
