#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTreeWidget>

#include "platform/classes/TComponent.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/inspectormodel/CommonProperties.h"

namespace vn {

class UndoStack;

bool isFontRow(const PropInfo& prop);

// The property inspector: two columns, name and value, with the properties
// common to the assigned components in alphabetical order. Object properties
// (Font, Constraints) and sets expand into their parts. A value that differs
// between the components shows empty; an edit goes to all of them as one step
// of the history. The inspector watches its components: any change of theirs
// (a move on the design form, undo, redo) is shown once the events of the
// moment are handled, and a component that goes empties the inspector.
class PropertyInspector : public QTreeWidget, private ComponentObserver {
  Q_OBJECT
 public:
  explicit PropertyInspector(QWidget* parent = nullptr);
  ~PropertyInspector() override;

  void setFilter(PropertyFilter filter) { filter_ = std::move(filter); }
  void setUndoStack(UndoStack* history) { history_ = history; }
  // Where a picture row's load gets its picture (Picture of TImage): the user
  // chooses and the file is read; nothing when the user cancels or the file
  // cannot be loaded, which the source tells the user.
  using PictureSource = std::function<std::optional<PropertyValue>()>;
  void setPictureSource(PictureSource source) { pictureSource_ = std::move(source); }
  void assignObjects(const std::vector<TComponent*>& components);
  void refreshValues();

  // What a row edits: one property of each component, by path ("Font.Color").
  struct Row {
    std::string path;
    std::vector<TPersistent*> holders;  // the object holding the property, one per component
    std::vector<const PropInfo*> props;
    int element = -1;  // a set element's ordinal, for the rows below a set
  };
  const Row* rowOf(const QTreeWidgetItem* item) const;
  const Row* rowOf(const QModelIndex& index) const { return rowOf(itemFromIndex(index)); }
  QTreeWidgetItem* itemOf(const std::string& path) const;  // nullptr when not shown
  // The shown value: the common text, or empty when the components differ.
  std::string valueText(const Row& row) const;
  // Why the text is refused for the row (the message the user sees), or nothing.
  std::string refusalOf(const Row& row, const std::string& text) const;
  // Parses the text and gives the value to every component; a refused text
  // shows its message and keeps the old values. True when applied.
  bool applyText(const Row& row, const std::string& text);
  // The components a reference row (ActiveControl, FocusControl) may name: those
  // of the form that are of the property's class, sorted by name.
  std::vector<std::string> componentChoices(const Row& row) const;
  // The dialog of a string list row (Items, Lines); its "OK" applies the lines.
  void editStrings(const Row& row);
  // The colour dialog for a colour row, starting from the shown colour.
  void editColor(const Row& row);
  // The font dialog for a font row (Font); "OK" sets name, size and style of every font.
  void editFont(const Row& row);
  // A picture row's two buttons: a picture from the picture source for every
  // component, or none.
  void loadPicture(const Row& row);
  void clearPicture(const Row& row);

 signals:
  void modified();

 private:
  void addRows(QTreeWidgetItem* parent, const std::string& prefix, const std::vector<TPersistent*>& holders,
               const std::vector<CommonProperty>& props);
  void addSetRows(QTreeWidgetItem* parent, Row setRow);
  void onItemChanged(QTreeWidgetItem* item, int column);
  void componentChanged(TComponent& component, const std::string& path) override;
  void componentDestroying(TComponent& component) override;
  void watch(bool on);
  std::string refusal(const Row& row, const PropertyValue& value) const;
  void apply(const Row& row, const PropertyValue& value);
  // A typed name, with the references to the component that named it by its
  // old name (FocusControl, ActiveControl), as one step.
  void rename(const std::string& name);
  // A typed TabOrder: the components move there in their parents' tab orders,
  // which stay dense, as one step.
  void moveInTabOrder(std::int64_t place);
  // One step of the history for all changes; nothing for none.
  void commit(std::vector<PropertyCommand::Change> changes);

  PropertyFilter filter_;
  UndoStack* history_ = nullptr;
  PictureSource pictureSource_;
  std::vector<TComponent*> components_;
  std::vector<Row> rows_;
  bool refreshing_ = false;
  bool refreshPending_ = false;
};

}  // namespace vn
