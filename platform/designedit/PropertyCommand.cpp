/*
 * Records property changes as before and after pairs and replays them through dotted paths.
 * PropertySnapshot finds such changes by comparing plain values taken earlier with the live
 * values. Its changes method produces the Change list that a PropertyCommand takes.
 */
#include "platform/designedit/PropertyCommand.h"

#include "platform/classes/PropertyKind.h"

namespace vn {

namespace {

// The component's property or, for a dotted path ("Font.Color"), that of one
// of its sub-objects.
void assignPath(TComponent& component, const std::string& path, const PropertyValue& value) {
  TPersistent* target = &component;
  std::string_view rest = path;
  for (auto dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    // Each segment before a dot picks a sub-object, so "Font.Color" assigns Color on the Font
    // sub-object.
    target = &target->sub(rest.substr(0, dot));
    rest.remove_prefix(dot + 1);
  }
  target->assign(rest, value);
}

bool plain(const PropInfo& prop) { return prop.kind != PropertyKind::Object && prop.kind != PropertyKind::Collection; }

}  // namespace

void PropertyCommand::undo() {
  // Runs in reverse, so when one property changed twice, the first change's before value is the
  // one left.
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) assignPath(*it->component, it->name, it->before);
}

void PropertyCommand::redo() {
  for (const Change& c : changes_) assignPath(*c.component, c.name, c.after);
}

PropertySnapshot::PropertySnapshot(TComponent& root) {
  auto take = [this](TComponent& c) {
    Entry e{&c, {}};
    for (const PropInfo& p : c.classInfo().properties())
      if (plain(p)) e.values.push_back(c.value(p));
    entries_.push_back(std::move(e));
  };
  take(root);
  // Covers the root and the components it owns directly.
  for (const auto& owned : root.Components()) take(*owned);
}

std::vector<PropertyCommand::Change> PropertySnapshot::changes() const {
  std::vector<PropertyCommand::Change> result;
  for (const Entry& e : entries_) {
    // i counts only plain properties, matching the order the constructor pushed values in; the
    // property table must be the same as when the snapshot was taken.
    std::size_t i = 0;
    for (const PropInfo& p : e.component->classInfo().properties()) {
      if (!plain(p)) continue;
      const PropertyValue& now = e.component->value(p);
      if (now != e.values[i]) result.push_back({e.component, p.name, e.values[i], now});
      ++i;
    }
  }
  return result;
}

}  // namespace vn
