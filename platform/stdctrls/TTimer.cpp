/*
 * Registers the timer placeholder as a class derived from TComponentControl's descriptor. It adds
 * Enabled, Interval and OnTimer and copies the parent's traits.
 */
#include "platform/stdctrls/TTimer.h"

#include "platform/classes/BaseClasses.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/TComponentControl.h"

namespace vn {

const ClassInfo& TTimerClass() {
  static const ClassInfo cls("TTimer", &TComponentControlClass(),
                             declare(
                                 {
                                     boolProp("Enabled").def(true),
                                     intProp("Interval", "Cardinal").bytes(4, false).def(1000),
                                 },
                                 events({"OnTimer"})),
                             TComponentControlClass().traits(), [](const ClassInfo& c) -> std::unique_ptr<TPersistent> {
                               // The instance is a TComponentControl, so its Width and Height stay
                               // at kSize like those of any other component placeholder.
                               return std::make_unique<TComponentControl>(c);
                             });
  return cls;
}

}  // namespace vn
