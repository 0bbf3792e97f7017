/*
 * Implements components that own other components and index them by name. Ownership goes through
 * unique_ptr in components_, and componentsByName_ maps names to the owned objects. A name lives
 * in the published Name property when the class declares one, and in unpublishedName_ otherwise.
 * Either way it is checked and indexed in the owner before it is stored. The designing flag
 * spreads down the ownership tree, and observers hear of changes and of destruction.
 */
#include "platform/classes/TComponent.h"

#include <algorithm>

#include "platform/classes/PropertyError.h"
#include "platform/classes/TextCompare.h"

namespace vn {

// nameProp_ is null for a class without a Name property. Name() and SetName() then use
// unpublishedName_.
TComponent::TComponent(const ClassInfo& cls) : TPersistent(cls), nameProp_(cls.findProperty("Name")) {}

TComponent::~TComponent() {
  destroying_ = true;
  // Observers are told while the object is still whole; owned components go
  // last to first so that later ones, which may refer to earlier ones, go first.
  for (ComponentObserver* o : std::vector<ComponentObserver*>(observers_)) o->componentDestroying(*this);
  componentsByName_.clear();
  while (!components_.empty()) components_.pop_back();
}

const std::string& TComponent::Name() const {
  if (!nameProp_) return unpublishedName_;
  // Only strings pass setValue for this property, so the get finds one.
  return std::get<std::string>(value(*nameProp_));
}

bool TComponent::isValidName(std::string_view name) {
  // An empty name is allowed and means the component is unnamed.
  if (name.empty()) return true;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(name[0])) return false;
  // Accepts only ASCII letters, underscore and, after the first character, digits. For example,
  // "Button1" passes and "1Button" fails.
  return std::all_of(name.begin() + 1, name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

void TComponent::SetName(const std::string& name) {
  if (nameProp_) {
    // Goes through setValue so the same checks and indexing apply as for a value set from outside.
    setValue(*nameProp_, name);
    return;
  }
  // Checks before indexing, so a rejected name leaves the owner's index untouched.
  checkName(name);
  indexName(name);
  unpublishedName_ = name;
}

void TComponent::checkName(const std::string& name) const {
  if (!isValidName(name)) throw PropertyError("\"" + name + "\" is not a valid component name");
  if (owner_ && !name.empty()) {
    TComponent* other = owner_->FindComponent(name);
    // Renaming a component to its current name is not a clash.
    if (other && other != this) throw PropertyError("A component named " + name + " already exists");
  }
}

void TComponent::indexName(const std::string& name) {
  if (!owner_) return;
  // Name() still returns the old name here, because the new one is stored only after this returns.
  owner_->forgetName(Name());
  if (!name.empty()) owner_->componentsByName_[name] = this;
}

void TComponent::setValue(const PropInfo& prop, PropertyValue value) {
  if (&prop == nameProp_) {
    const std::string* name = std::get_if<std::string>(&value);
    if (!name) throw PropertyError("A component name must be a string");
    // The check and the index update come before the store, so a thrown error leaves the old name
    // in place.
    checkName(*name);
    indexName(*name);
  }
  TPersistent::setValue(prop, std::move(value));
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = componentsByName_.find(name);
  return it == componentsByName_.end() ? nullptr : it->second;
}

TComponent& TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  // FindComponent returns null for an empty name, so any number of unnamed components may be
  // inserted.
  if (FindComponent(component->Name()))
    throw PropertyError("A component named " + component->Name() + " already exists");
  component->owner_ = this;
  // The new child and all of its descendants take the owner's designing flag.
  component->setDesigning(designing_);
  if (!component->Name().empty()) componentsByName_[component->Name()] = component.get();
  components_.push_back(std::move(component));
  return *components_.back();
}

void TComponent::forgetName(std::string_view name) {
  if (auto it = componentsByName_.find(name); it != componentsByName_.end()) componentsByName_.erase(it);
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent& component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
  // Returns nullptr when the component is not owned here, and nothing changes.
  if (it == components_.end()) return nullptr;
  std::unique_ptr<TComponent> result = std::move(*it);
  components_.erase(it);
  // The component keeps its name; only this owner's index drops it.
  forgetName(result->Name());
  result->owner_ = nullptr;
  return result;
}

std::string TComponent::UniqueName(std::string_view baseName) const {
  // Counts up from 1 until a name is free. For example, "Button" gives "Button1", or "Button2" if
  // "Button1" is taken.
  for (int i = 1;; ++i) {
    std::string candidate = std::string(baseName) + std::to_string(i);
    if (!FindComponent(candidate)) return candidate;
  }
}

void TComponent::setDesigning(bool on) {
  designing_ = on;
  // Recurses through the whole tree of owned components.
  for (const auto& c : components_) c->setDesigning(on);
}

void TComponent::addObserver(ComponentObserver& observer) {
  if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
}

void TComponent::removeObserver(ComponentObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void TComponent::changed(const std::string& path) {
  // Also iterates over a copy, so observers may detach while being told of the change.
  for (ComponentObserver* o : std::vector<ComponentObserver*>(observers_)) o->componentChanged(*this, path);
}

}  // namespace vn
