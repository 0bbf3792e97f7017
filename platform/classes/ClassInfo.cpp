/*
 * Builds each class's property table by copying the parent's and merging the class's own
 * declarations, then indexes it by case-insensitive name. It also walks the parent chain for
 * ancestry tests, creates instances, and builds the construction prototype lazily.
 */
#include "platform/classes/ClassInfo.h"

#include "platform/classes/PropertyError.h"
#include "platform/classes/TPersistent.h"
#include "platform/classes/TextCompare.h"

namespace vn {

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, std::vector<PropInfo> ownProperties, ClassTraits traits,
                     ClassFactory factory, ClassFactory constructionFactory)
    : name_(std::move(name)),
      parent_(parent),
      traits_(traits),
      factory_(factory),
      constructionFactory_(constructionFactory ? constructionFactory : factory) {
  // Copying the parent's table first keeps every inherited property at the same position in the
  // descendant.
  if (parent_) properties_ = parent_->properties_;
  std::unordered_map<std::string, std::size_t, SameTextHash, SameTextEqual> positions;
  for (const auto& prop : properties_) positions.emplace(prop.name, prop.index);
  for (auto& prop : ownProperties) {
    // A redeclaration keeps its place: if the parent has Left at 0, the child's Left (or "left",
    // since matching ignores case) replaces entry 0.
    if (auto inherited = positions.find(prop.name); inherited != positions.end()) {
      prop.index = inherited->second;
      properties_[prop.index] = std::move(prop);
    } else {
      // New names are appended. A name repeated within `ownProperties` finds the first copy's
      // position, so the later declaration replaces it.
      prop.index = properties_.size();
      positions.emplace(prop.name, prop.index);
      properties_.push_back(std::move(prop));
    }
  }
  // Keys view the table's own names, which stay put from here on.
  for (const auto& prop : properties_) index_.emplace(prop.name, prop.index);
}

const PropInfo* ClassInfo::findProperty(std::string_view name) const {
  auto found = index_.find(name);
  return found == index_.end() ? nullptr : &properties_[found->second];
}

bool ClassInfo::inheritsFrom(const ClassInfo& ancestor) const {
  for (const ClassInfo* c = this; c; c = c->parent_)
    if (c == &ancestor) return true;
  return false;
}

bool ClassInfo::inheritsFrom(std::string_view ancestorName) const {
  for (const ClassInfo* c = this; c; c = c->parent_)
    if (sameText(c->name_, ancestorName)) return true;
  return false;
}

ClassInfo::~ClassInfo() = default;

const TPersistent* ClassInfo::prototype() const {
  if (!constructionFactory_) return nullptr;
  // `call_once` builds the prototype once even with concurrent callers. If the factory throws, the
  // flag stays unset and a later call tries again.
  std::call_once(prototypeOnce_, [this] { prototype_ = constructionFactory_(*this); });
  return prototype_.get();
}

std::unique_ptr<TPersistent> ClassInfo::create() const {
  // An abstract class is one with a null factory.
  if (!factory_) throw PropertyError("Cannot create an instance of the abstract class " + name_);
  return factory_(*this);
}

}  // namespace vn
