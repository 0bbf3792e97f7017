#pragma once

#include <cstdint>
#include <string>

namespace vn {

// Background colours in the platform's colour encoding.
inline constexpr std::int32_t MultiEditValidColor = -16777211;   // clWindow, the system window colour
inline constexpr std::int32_t MultiEditInvalidColor = 0x0000FF;  // clRed, RGB(255, 0, 0)

// What MultiEditCore needs from the real text widget. Texts are cp1252 bytes; positions count them.
class MultiEditHost {
 public:
  virtual ~MultiEditHost() = default;

  virtual std::string text() const = 0;
  // Like the platform edit: a changed text notifies MultiEditCore::OnChange (possibly re-entering
  // the core), resets the selection to the start and ignores maxLength().
  virtual void setText(const std::string& text) = 0;
  virtual int selStart() const = 0;
  virtual int selLength() const = 0;
  virtual void selectAll() = 0;
  // 0 means no limit.
  virtual int maxLength() const = 0;
  virtual void setColor(std::int32_t color) = 0;
  // Repaints at once; the paint calls MultiEditCore::BeforePaint first.
  virtual void repaintNow() = 0;
};

}  // namespace vn
