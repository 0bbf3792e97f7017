#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classes/TPersistent.h"
#include "platform/classes/TextCompare.h"

namespace vn {

class TComponent;

// Told about changes of a component's properties (views, the document).
class ComponentObserver {
 public:
  virtual ~ComponentObserver() = default;
  virtual void componentChanged(TComponent& component, const std::string& path) = 0;
  virtual void componentDestroying(TComponent& component) = 0;
};

// A named object with an owner. The owner owns its components and frees them
// with itself; names are unique among the components of one owner (compared
// without regard to letter case; the empty name may repeat). A class without a
// Name property (an object read as a plain TPersistent) keeps its name aside.
class TComponent : public TPersistent {
 public:
  explicit TComponent(const ClassInfo& cls);
  ~TComponent() override;

  const std::string& Name() const;
  // Throws PropertyError for a name that is not an identifier or is taken.
  void SetName(const std::string& name);
  static bool isValidName(std::string_view name);

  TComponent* Owner() const { return owner_; }
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
  TComponent* FindComponent(std::string_view name) const;

  // Takes ownership; throws PropertyError (and keeps nothing) when the name is taken.
  TComponent& InsertComponent(std::unique_ptr<TComponent> component);
  // Gives ownership back to the caller; nullptr when not owned here.
  std::unique_ptr<TComponent> RemoveComponent(TComponent& component);

  // A name "Button1", "Button2", ... that no component of this owner has.
  std::string UniqueName(std::string_view baseName) const;

  bool designing() const { return designing_; }
  void setDesigning(bool on);  // for this component and all it owns
  bool loading() const { return loading_; }
  // True while the component frees what it owns: those go together, and need
  // not keep each other's state in order on their way out.
  bool destroying() const { return destroying_; }
  void setLoading(bool on) { loading_ = on; }
  // Called once a reader has set every property of this component.
  virtual void Loaded() { loading_ = false; }

  void addObserver(ComponentObserver& observer);
  void removeObserver(ComponentObserver& observer);

  void setValue(const PropInfo& prop, PropertyValue value) override;
  TComponent* ownerComponent() override { return this; }

 protected:
  void changed(const std::string& path) override;

 private:
  void checkName(const std::string& name) const;
  void indexName(const std::string& name);
  void forgetName(std::string_view name);

  const PropInfo* nameProp_;
  std::string unpublishedName_;  // the name when the class has no Name property
  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  // Looked up by any spelling of a name without folding it first.
  std::unordered_map<std::string, TComponent*, SameTextHash, SameTextEqual> componentsByName_;
  std::vector<ComponentObserver*> observers_;
  bool designing_ = false;
  bool loading_ = false;
  bool destroying_ = false;
};

}  // namespace vn
