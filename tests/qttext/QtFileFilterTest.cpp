/*
 * Checks that a bar-separated filter of description and pattern pairs becomes Qt's form. Patterns
 * go in parentheses, semicolons become spaces, and entries are joined by double semicolons. A
 * description without a pattern gives nothing.
 */
#include "platform/qttext/QtFileFilter.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(QtFileFilter, PairsBecomeQtEntries) {
  const struct {
    const char* filter;
    const char* expected;
  } cases[] = {
      {"Varnel Scripts|*.vns", "Varnel Scripts (*.vns)"},
      {"Bilder|*.bmp;*.ico|Alle|*.*", "Bilder (*.bmp *.ico);;Alle (*.*)"},
      {"", ""},
      {"Ohne Muster", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qtFileFilter(c.filter).toStdString(), c.expected) << c.filter;
}

}  // namespace
}  // namespace vn
