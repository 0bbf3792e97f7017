/*
 * Table-driven tests for parseEventsSectionReport, which returns three things for an events
 * section. These are the bindings with their line numbers, each skipped line with its number and
 * reason, and at most one reason for ignoring the whole section. Lines are counted from 0 at the
 * opening line. Each case also checks that parseEventsSection yields exactly the report's
 * bindings, so the two readers stay in agreement.
 */
#include <gtest/gtest.h>

#include "designer/document/EventsSection.h"

namespace vn {
namespace {

// One input text, together with everything the report should return for it.
struct ReportCase {
  const char* name;
  std::string text;
  std::vector<LocatedBinding> bindings;
  std::vector<SkippedSectionLine> skippedLines;
  // Set only when the whole section is rejected; every such case here also expects no bindings and
  // no skipped lines.
  std::optional<SkippedSectionLine> ignoredSection;
};

// Lets gtest print the case name instead of the raw text.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class SectionReport : public testing::TestWithParam<ReportCase> {};

// The report and the reader the designer loads with must agree on every text.
TEST_P(SectionReport, NamesEachDroppedLineAndAgreesWithTheReader) {
  // Checks the three report fields first, then the plain reader on the same text.
  const ReportCase& c = GetParam();
  EventsSectionReport report = parseEventsSectionReport(c.text);
  EXPECT_EQ(report.bindings, c.bindings);
  EXPECT_EQ(report.skippedLines, c.skippedLines);
  EXPECT_EQ(report.ignoredSection, c.ignoredSection);

  std::vector<EventBindingLine> plain;
  // Drops the line numbers so the result can be compared with the plain reader.
  for (const LocatedBinding& b : report.bindings) plain.push_back(b.binding);
  EXPECT_EQ(parseEventsSection(c.text), plain);
}

const std::string kLine = "  Button1.OnClick = 'Button1Click' (TNotifyEvent)";
const EventBindingLine kClick{"Button1", "OnClick", "Button1Click", "TNotifyEvent"};
// The reason texts must match exactly, since the report's values are compared as strings.
const std::string kStartReason = "it does not start with a line \"{ EVENTS\"";
const std::string kEndReason = "it does not end with a last line \"}\"";

INSTANTIATE_TEST_SUITE_P(
    Table, SectionReport,
    testing::Values(ReportCase{"clean", "{ EVENTS\r\n" + kLine + "\r\n}\r\n", {{1, kClick}}, {}, std::nullopt},
                    ReportCase{"every_kind_of_bad_line",
                               "{ EVENTS\r\n"
                               "  Button1OnClick = 'x' (T)\r\n"
                               "  Button1.OnClick 'x' (T)\r\n"
                               "  Button1.OnClick = 'x' T\r\n"
                               "  .OnClick = 'x' (T)\r\n"
                               "  Button1. = 'x' (T)\r\n"
                               "  Button1.OnClick = '' (T)\r\n"
                               "  Button1.OnClick = 'x' ()\r\n"
                               "\r\n" +
                                   kLine + "\r\n}\r\n",
                               {{9, kClick}},
                               {{1, "no \".\" after the component name"},
                                {2, "no \"=\" after the event name"},
                                {3, "no \"(\" before the event type"},
                                {4, "empty component name"},
                                {5, "empty event name"},
                                {6, "empty handler"},
                                {7, "empty event type"},
                                {8, "no \".\" after the component name"}},
                               std::nullopt},
                    // The steps run in order: a line lacking "=" is reported for that even
                    // when its component part is empty too.
                    ReportCase{"first_failing_step_wins",
                               "{ EVENTS\n.OnClick 'x' (T)\n}",
                               {},
                               {{1, "no \"=\" after the event name"}},
                               std::nullopt},
                    ReportCase{"lines_counted_across_break_kinds",
                               "{ EVENTS\rbad\n" + kLine + "\r\n}",
                               {{2, kClick}},
                               {{1, "no \".\" after the component name"}},
                               std::nullopt},
                    ReportCase{"followed_by_empty_line",
                               "{ EVENTS\r\n" + kLine + "\r\n}\r\n\r\n",
                               {},
                               {},
                               SkippedSectionLine{3, kEndReason}},
                    ReportCase{"closing_line_with_trailing_blank",
                               "{ EVENTS\r\n" + kLine + "\r\n} \r\n",
                               {},
                               {},
                               SkippedSectionLine{2, kEndReason}},
                    ReportCase{"opening_line_other_case",
                               "{ events\r\n" + kLine + "\r\n}\r\n",
                               {},
                               {},
                               SkippedSectionLine{0, kStartReason}},
                    ReportCase{"neither_start_nor_end", "junk\r\nmore", {}, {}, SkippedSectionLine{0, kStartReason}},
                    ReportCase{"only_the_opening_line", "{ EVENTS", {}, {}, SkippedSectionLine{0, kEndReason}},
                    ReportCase{"nul_cuts_the_closing_line",
                               "{ EVENTS\r\n" + kLine + std::string("\r\n\0}\r\n", 5),
                               {},
                               {},
                               SkippedSectionLine{1, kEndReason}},
                    ReportCase{"empty_section_is_no_fault", "{ EVENTS\r\n}\r\n", {}, {}, std::nullopt},
                    ReportCase{"nothing", "", {}, {}, std::nullopt}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vn
