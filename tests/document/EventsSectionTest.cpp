/*
 * Tests the events-section helpers, and the writer tests feed appendEventsSection's output back to
 * the reader to check that the two agree. parseBindingLine reads one "Component.Event = 'Handler'
 * (Type)" line into a binding or nullopt. splitSectionLines cuts text into lines, and
 * parseEventsSection reads a whole section framed by "{ EVENTS" and "}". appendEventsSection
 * writes bindings in that framing.
 */
#include <gtest/gtest.h>

#include "designer/document/EventsSection.h"

namespace vn {
namespace {

struct LineCase {
  const char* name;
  std::string line;
  std::optional<EventBindingLine> expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class BindingLine : public testing::TestWithParam<LineCase> {};

TEST_P(BindingLine, Parses) {
  const LineCase& c = GetParam();
  // nullopt means the line is not a binding.
  EXPECT_EQ(parseBindingLine(c.line), c.expected);
}

const EventBindingLine kClick{"Button1", "OnClick", "Button1Click", "TNotifyEvent"};

// The line splits at its first ".", then at the next "=", then at the first "(". The component
// name loses only leading blanks, so "Button1 ." keeps its trailing blank; the other parts are
// trimmed on both sides, though blanks inside apostrophes stay. One leading and one trailing
// apostrophe come off the handler, and one trailing ")" comes off the type. An empty handler or
// type fails. Trace of first_paren_splits_handler: "'h(x)' (T)" splits into "'h", giving h, and
// "x)' (T)", giving "x)' (T". In dot_only_inside_handler, the dot inside the apostrophes is the
// first one, which leaves no "=" after it.
INSTANTIATE_TEST_SUITE_P(
    Table, BindingLine,
    testing::Values(
        LineCase{"written_form", "  Button1.OnClick = 'Button1Click' (TNotifyEvent)", kClick},
        LineCase{"no_apostrophes", "Button1.OnClick = Button1Click (TNotifyEvent)", kClick},
        LineCase{"blanks_around_parts", "\t Button1.  OnClick\t=   'Button1Click'   (  TNotifyEvent  ) \r", kClick},
        LineCase{"two_apostrophes_is_empty_handler", "  Button1.OnClick = '' (TNotifyEvent)", std::nullopt},
        LineCase{"one_apostrophe_is_empty_handler", "  Button1.OnClick = ' (TNotifyEvent)", std::nullopt},
        LineCase{"only_leading_apostrophe", "  Button1.OnClick = 'Click (TNotifyEvent)",
                 EventBindingLine{"Button1", "OnClick", "Click", "TNotifyEvent"}},
        LineCase{"blanks_inside_apostrophes_stay", "  B.OnClick = ' x ' (T)",
                 EventBindingLine{"B", "OnClick", " x ", "T"}},
        LineCase{"no_parenthesis", "  Button1.OnClick = 'Button1Click' TNotifyEvent", std::nullopt},
        LineCase{"no_dot", "  Button1OnClick = 'Button1Click' (TNotifyEvent)", std::nullopt},
        LineCase{"no_equals", "  Button1.OnClick 'Button1Click' (TNotifyEvent)", std::nullopt},
        LineCase{"empty_component", "  .OnClick = 'Click' (TNotifyEvent)", std::nullopt},
        LineCase{"empty_event", "  Button1. = 'Click' (TNotifyEvent)", std::nullopt},
        LineCase{"empty_type", "  Button1.OnClick = 'Click' ()", std::nullopt},
        LineCase{"missing_type", "  Button1.OnClick = 'Click' (", std::nullopt},
        LineCase{"type_without_closing", "  Button1.OnClick = 'Click' (TNotifyEvent",
                 EventBindingLine{"Button1", "OnClick", "Click", "TNotifyEvent"}},
        LineCase{"component_name_not_trimmed_inside", "  Button1 .OnClick = 'Click' (T)",
                 EventBindingLine{"Button1 ", "OnClick", "Click", "T"}},
        LineCase{"form_name", "  _Form.OnCreate = 'FormCreate' (TNotifyEvent)",
                 EventBindingLine{"_Form", "OnCreate", "FormCreate", "TNotifyEvent"}},
        LineCase{"first_dot_splits", "  A.B.C = 'h' (T)", EventBindingLine{"A", "B.C", "h", "T"}},
        LineCase{"first_paren_splits_handler", "  A.B = 'h(x)' (T)", EventBindingLine{"A", "B", "h", "x)' (T"}},
        LineCase{"dot_only_inside_handler", "  A = 'x.y' (T)", std::nullopt},
        LineCase{"blank_line", "   ", std::nullopt},
        LineCase{"high_bytes_kept", "  Edit\xC4.OnChange = 'Gr\xFC\xDF' (TNotifyEvent)",
                 EventBindingLine{"Edit\xC4", "OnChange", "Gr\xFC\xDF", "TNotifyEvent"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A CR followed by an LF is one break, but an LF then a CR are two, so the text "a", LF, CR ends
// with an empty line. A break at the very end adds no empty line, a NUL ends the text where it
// stands, and empty text gives no lines.
TEST(SectionLines, BreaksAtCrLfLoneCrAndLoneLf) {
  EXPECT_EQ(splitSectionLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
  EXPECT_EQ(splitSectionLines("a\r\n"), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(splitSectionLines("a\n\r"), (std::vector<std::string_view>{"a", ""}));
  EXPECT_EQ(splitSectionLines("a\r\n\r\n"), (std::vector<std::string_view>{"a", ""}));
  EXPECT_EQ(splitSectionLines(std::string_view("a\nb\0c\nd", 7)), (std::vector<std::string_view>{"a", "b"}));
  EXPECT_TRUE(splitSectionLines("").empty());
}

struct SectionCase {
  const char* name;
  std::string text;
  std::vector<EventBindingLine> expected;
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class Section : public testing::TestWithParam<SectionCase> {};

TEST_P(Section, Parses) { EXPECT_EQ(parseEventsSection(GetParam().text), GetParam().expected); }

const std::string kLine = "  Button1.OnClick = 'Button1Click' (TNotifyEvent)";

// The first line must be exactly "{ EVENTS" and the last exactly "}", or nothing is read. Other
// letter case, a leading or trailing blank, or an empty line after "}" all give no bindings. Any
// kind of break works, and the final break is optional. A NUL before "}" removes the closing line,
// while a NUL after the closing break only hides the junk behind it. Lines that are not bindings,
// including empty ones, are skipped, and the rest keep their order.
INSTANTIATE_TEST_SUITE_P(
    Table, Section,
    testing::Values(SectionCase{"written", "{ EVENTS\r\n" + kLine + "\r\n}\r\n", {kClick}},
                    SectionCase{"no_final_break", "{ EVENTS\r\n" + kLine + "\r\n}", {kClick}},
                    SectionCase{"lone_lf", "{ EVENTS\n" + kLine + "\n}\n", {kClick}},
                    SectionCase{"lone_cr", "{ EVENTS\r" + kLine + "\r}\r", {kClick}},
                    SectionCase{"followed_by_empty_line", "{ EVENTS\r\n" + kLine + "\r\n}\r\n\r\n", {}},
                    SectionCase{"closing_line_with_trailing_blank", "{ EVENTS\r\n" + kLine + "\r\n} \r\n", {}},
                    SectionCase{"closing_line_indented", "{ EVENTS\r\n" + kLine + "\r\n }\r\n", {}},
                    SectionCase{"opening_line_other_case", "{ events\r\n" + kLine + "\r\n}\r\n", {}},
                    SectionCase{"opening_line_trailing_blank", "{ EVENTS \r\n" + kLine + "\r\n}\r\n", {}},
                    SectionCase{"only_two_lines", "{ EVENTS\r\n}\r\n", {}}, SectionCase{"empty", "", {}},
                    SectionCase{"nul_cuts_the_section", "{ EVENTS\r\n" + kLine + std::string("\r\n\0}\r\n", 5), {}},
                    SectionCase{
                        "nul_after_the_section", "{ EVENTS\r\n" + kLine + std::string("\r\n}\r\n\0junk", 9), {kClick}},
                    SectionCase{"bad_lines_skipped_order_kept",
                                "{ EVENTS\r\n  A.OnExit = 'x' (T)\r\n  garbage\r\n\r\n  A.OnEnter = 'y' (T)\r\n}\r\n",
                                {{"A", "OnExit", "x", "T"}, {"A", "OnEnter", "y", "T"}}}),
    [](const testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

// Bindings are written after whatever the image already holds. The output is the opening line,
// then one two-space-indented line per binding with the handler in apostrophes and the type in
// parentheses, then "}". Each line ends in CR LF.
TEST(SectionWriter, WritesEveryLineWithCrLf) {
  std::string image = "end\r\n";
  appendEventsSection(image, {kClick, {"_Form", "OnCreate", "Go", "TNotifyEvent"}});
  EXPECT_EQ(image,
            "end\r\n{ EVENTS\r\n  Button1.OnClick = 'Button1Click' (TNotifyEvent)\r\n"
            "  _Form.OnCreate = 'Go' (TNotifyEvent)\r\n}\r\n");
}

// An empty list adds not even the frame, so the image stays as it was.
TEST(SectionWriter, NoBindingsWriteNothing) {
  std::string image = "end\r\n";
  appendEventsSection(image, {});
  EXPECT_EQ(image, "end\r\n");
}

TEST(SectionWriter, LineBreaksAndNulInHandlersCannotBreakTheSection) {
  std::string image;
  // The 6-byte handler holds CR, LF and NUL. Each comes back as a space, giving "x  } y", so its
  // "}" cannot close the section early and B's binding still follows.
  const std::vector<EventBindingLine> bindings{{"A", "OnClick", std::string("x\r\n}\0y", 6), "T"},
                                               {"B", "OnClick", "after", "T"}};
  appendEventsSection(image, bindings);
  EXPECT_EQ(parseEventsSection(image),
            (std::vector<EventBindingLine>{{"A", "OnClick", "x  } y", "T"}, {"B", "OnClick", "after", "T"}}));
}

TEST(SectionWriter, RoundTripKeepsPlainBindings) {
  const std::vector<EventBindingLine> bindings{{"Button1", "OnClick", "Button1Click", "TNotifyEvent"},
                                               {"Edit1", "OnKeyPress", "Edit1KeyPress", "TKeyPressEvent"},
                                               {"_Form", "OnShow",
                                                "Gr\xFC\xDF"
                                                "e",
                                                "TNotifyEvent"}};
  std::string image;
  // Plain handlers, including ones with bytes of 128 and above, come back unchanged.
  appendEventsSection(image, bindings);
  EXPECT_EQ(parseEventsSection(image), bindings);
}

}  // namespace
}  // namespace vn
