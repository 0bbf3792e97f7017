/*
 * Finds the published properties that a group of objects share by name and type, sorts them by
 * name without regard to case, and lets a filter drop any of them. The objects are first reduced
 * to their distinct classes. sharedByClasses matches the first class's properties against the
 * other classes. commonProperties then spreads each matched row back to one PropInfo per object
 * through that object's class column.
 */
#include "platform/inspectormodel/CommonProperties.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace vn {

namespace {

bool sameType(const PropInfo& a, const PropInfo& b) { return a.kind == b.kind && a.typeName == b.typeName; }

// Each byte is compared after tolower, so "caption" sorts before "Color", while a plain byte
// compare would put "Color" first because 'C' is below 'c'.
bool alphabeticallyBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

// The published properties of the first class that every other class has with
// the same type: one column of PropInfo per class.
std::vector<std::vector<const PropInfo*>> sharedByClasses(const std::vector<const ClassInfo*>& classes) {
  std::vector<std::vector<const PropInfo*>> shared;
  for (const PropInfo& prop : classes.front()->properties()) {
    if (!prop.published) continue;
    std::vector<const PropInfo*> row{&prop};
    for (std::size_t c = 1; c < classes.size(); ++c) {
      const PropInfo* other = classes[c]->findProperty(prop.name);
      // The first class that lacks the property ends the row early; the row then falls short of
      // the class count and is dropped below.
      if (!other || !other->published || !sameType(prop, *other)) break;
      row.push_back(other);
    }
    if (row.size() == classes.size()) shared.push_back(std::move(row));
  }
  return shared;
}

}  // namespace

std::vector<CommonProperty> commonProperties(const std::vector<const TPersistent*>& objects,
                                             const PropertyFilter& filter) {
  if (objects.empty()) return {};
  // A large selection holds few classes: compare the classes, not the objects.
  std::vector<const ClassInfo*> classes;
  std::unordered_map<const ClassInfo*, std::size_t> column;
  std::vector<std::size_t> columnOf;
  columnOf.reserve(objects.size());
  for (const TPersistent* object : objects) {
    // A new class gets the next column and a class seen before keeps its own, so three buttons
    // followed by a label give two classes and columnOf {0,0,0,1}.
    auto [it, added] = column.try_emplace(&object->classInfo(), classes.size());
    if (added) classes.push_back(&object->classInfo());
    columnOf.push_back(it->second);
  }
  auto shared = sharedByClasses(classes);
  std::sort(shared.begin(), shared.end(),
            [](const auto& a, const auto& b) { return alphabeticallyBefore(a.front()->name, b.front()->name); });

  std::vector<CommonProperty> result;
  for (const auto& row : shared) {
    bool include = true;
    for (std::size_t i = 0; i < objects.size() && include; ++i) {
      bool asked = true;
      // The filter starts from true for each object and may clear it; one false drops the property
      // for the whole selection and ends the loop at that object.
      if (filter) filter(*objects[i], *row[columnOf[i]], asked);
      include = asked;
    }
    if (!include) continue;
    CommonProperty common{row.front()->name, {}};
    common.props.reserve(objects.size());
    // Each object takes the PropInfo of its class column, so props runs parallel to the objects.
    for (std::size_t c : columnOf) common.props.push_back(row[c]);
    result.push_back(std::move(common));
  }
  return result;
}

}  // namespace vn
