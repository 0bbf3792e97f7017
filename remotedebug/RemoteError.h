#pragma once

#include <stdexcept>

namespace vn {

// A protocol or session error; the text is meant for the user.
class RemoteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kLineTooLongText =
    "Max. Zeilenl\xE4nge \xFC"
    "berschritten.";
// Follows the quoted text received: "'abc' ist kein gültiger Integerwert".
inline constexpr const char* kNotAnIntegerSuffix = "' ist kein g\xFCltiger Integerwert";
inline constexpr const char* kSessionEndedText = "Die Debug-Sitzung ist beendet.";
inline constexpr const char* kNotStoppedText = "Das Skript ist nicht angehalten.";

}  // namespace vn
