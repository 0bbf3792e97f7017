#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QObject>
#include <QWidget>

namespace vn {

// The Qt Test classes of this program, each added by a static registration.
inline std::vector<std::function<std::unique_ptr<QObject>()>>& widgetTests() {
  static std::vector<std::function<std::unique_ptr<QObject>()>> tests;
  return tests;
}

template <typename T>
struct RegisterWidgetTest {
  RegisterWidgetTest() {
    widgetTests().push_back([] { return std::make_unique<T>(); });
  }
};

// What the widget paints, at one image pixel per widget pixel.
inline QImage picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace vn
