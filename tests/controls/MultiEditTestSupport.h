#pragma once

#include "FakeMultiEditHost.h"

#include "controls/MultiEditCore.h"

#include <string>

// A core wired to an in-memory edit.
struct EditUnderTest {
  explicit EditUnderTest(char decimalSeparator) : core(host, decimalSeparator) { host.attach(core); }

  FakeMultiEditHost host;
  vn::MultiEditCore core;
};

// Test tables are written once for both locales: '#' stands for the locale's decimal separator and
// '~' for the other locale's one.
inline std::string localized(std::string text, char separator) {
  const char other = separator == ',' ? '.' : ',';
  for (char& c : text) {
    if (c == '#')
      c = separator;
    else if (c == '~')
      c = other;
  }
  return text;
}

inline constexpr char GermanSeparator = ',';
inline constexpr char EnglishSeparator = '.';
