/*
 * Implements vnf check. It loads each form file and reports load failures. For event bindings the
 * designer would drop, it writes warnings in the form path:line: warning: message.
 */
#include <algorithm>
#include <iostream>
#include <set>

#include "designer/document/EventsSection.h"
#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"

namespace vn {

namespace {

// Bindings the designer drops without a word when it opens the file.
void warnAboutEvents(const FormFile& file) {
  // A file whose events section starts at or past its end has nothing to check.
  if (file.sectionStart >= file.bytes.size()) return;
  std::string_view section = std::string_view(file.bytes).substr(file.sectionStart);
  // Section line indexes count from the section start; adding the file line of that start gives
  // file line numbers.
  std::size_t firstLine = lineNumberAt(file.bytes, file.sectionStart);
  auto warn = [&](std::size_t lineIndex, const std::string& message) {
    std::cerr << file.path << ':' << firstLine + lineIndex << ": warning: " << message << '\n';
  };

  EventsSectionReport report = parseEventsSectionReport(section);
  if (report.ignoredSection) {
    warn(report.ignoredSection->lineIndex, "events section ignored: " + report.ignoredSection->reason);
    // A section ignored as a whole gives one warning and no per-line ones.
    return;
  }
  std::set<std::string, std::less<>> names;
  for (const EventTable::Entry& entry : file.document->Events().Entries()) names.insert(entry.component->Name());

  std::vector<SkippedSectionLine> skipped = std::move(report.skippedLines);
  for (const LocatedBinding& located : report.bindings)
    if (!names.contains(located.binding.componentName))
      skipped.push_back({located.lineIndex, "no component named \"" + located.binding.componentName + "\""});
  // Parser skips and unknown-component bindings are merged and sorted, so the warnings come in
  // file order.
  std::ranges::sort(skipped, {}, &SkippedSectionLine::lineIndex);
  for (const SkippedSectionLine& line : skipped) warn(line.lineIndex, "binding line skipped: " + line.reason);
}

}  // namespace

int checkCommand(const std::vector<std::string>& files) {
  int exitCode = 0;
  for (const std::string& path : files) {
    FormFile file = loadFormFile(path);
    if (!file.document) {
      std::cerr << file.error << '\n';
      // A failed load sets the exit code to 1, but the remaining files are still checked; warnings
      // leave the code at 0.
      exitCode = 1;
      continue;
    }
    warnAboutEvents(file);
  }
  return exitCode;
}

}  // namespace vn
