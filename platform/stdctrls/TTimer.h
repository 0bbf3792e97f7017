#pragma once

namespace vn {

class ClassInfo;

// The designer's timer placeholder: a TComponentControl under the timer's class
// name with the timer's properties Enabled (default True), Interval (default
// 1000) and OnTimer.
const ClassInfo& TTimerClass();

}  // namespace vn
