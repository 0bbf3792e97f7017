#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "designer/document/EventTable.h"
#include "designer/document/EventsSection.h"
#include "designer/document/TEventData.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/designedit/UndoStack.h"

namespace vn {

class TControl;

// The one open document of the form designer: the design form with its controls,
// the bindings of their events, the file it belongs to and whether it has changes
// that are not on disk. It needs no window: the main window asks for a file name,
// shows messages and drives the design surface around these operations.
class ScriptFormDocument {
 public:
  ScriptFormDocument();
  ~ScriptFormDocument();
  ScriptFormDocument(const ScriptFormDocument&) = delete;
  ScriptFormDocument& operator=(const ScriptFormDocument&) = delete;

  // Replaces the document by a new design form "_Form" without bindings and
  // without file name. False (document unchanged) when the form cannot be made.
  bool NewDocument();
  // Opens a form file. False when it cannot be read or its form cannot be read;
  // the current document then stays as it was.
  bool LoadDocument(const std::string& path);
  // The same for a file image already in memory; the file name stays.
  bool LoadFileImage(std::string_view image);

  // The file image: the form's object text, then the events section when there
  // are bindings. Nothing when there is no design form or it cannot be written.
  std::optional<std::string> BuildFileImage();
  // Replaces the file as a whole (through a symbolic link, the file it names; a
  // file without write permission is not replaced); on success the document
  // belongs to that file and is unmodified. A failed write keeps the old file,
  // changes nothing here and gives the system's reason in `error`.
  bool WriteFileImage(const std::string& path, std::string_view image, std::error_code& error);
  // BuildFileImage and WriteFileImage.
  bool SaveDocument(const std::string& path);

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& path) { fileName_ = path; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // Every change of the design is a step here. New and Open start an empty
  // history; a save marks the step it saved, and undoing or redoing to that step
  // clears the modified mark, away from it sets it.
  UndoStack& History() { return history_; }

  TControl* DesignForm() const { return form_.get(); }

  // Controls the design surface inserts or removes; a windowed control brings
  // its child controls along.
  int RegisterComponentEvents(TComponent& component) { return events_.RegisterComponentEvents(component); }
  void UnregisterComponentEvents(TComponent& component) { events_.UnregisterComponentEvents(component); }
  void ClearEventTable() { events_.ClearEventTable(); }
  // The same, as steps of the history: undone, a removed control gets its
  // bindings back at their old place.
  void RegisterComponentEventsStep(TComponent& component);
  void UnregisterComponentEventsStep(TComponent& component);
  int EventBindingCount() const { return events_.EventBindingCount(); }
  void SetComponentEvent(TComponent& component, const std::string& eventName, const std::string& eventType,
                         const std::string& handler) {
    events_.SetComponentEvent(component, eventName, eventType, handler);
  }
  void SetComponentEventByName(const std::string& componentName, const std::string& eventName,
                               const std::string& eventType, const std::string& handler) {
    events_.SetComponentEventByName(componentName, eventName, eventType, handler);
  }
  std::string GetComponentHandler(const TComponent& component, const std::string& eventName) const {
    return events_.GetComponentHandler(component, eventName);
  }
  const EventTable& Events() const { return events_; }
  // Binds (or for a blank handler unbinds) the event of every component given,
  // as one step of the history.
  void SetSelectionEventStep(std::vector<TComponent*> selection, TEventData binding);

  // Every binding with its component's current name, in table and list order.
  std::vector<EventBindingLine> Bindings() const;

 private:
  void install(std::unique_ptr<TControl> form);

  ClassRegistry classes_;
  // Before the form: the history may hold controls taken off the form, which
  // go when the history goes; the form never refers to them.
  UndoStack history_;
  std::unique_ptr<TControl> form_;
  // Declared after the form so that it is emptied first and never outlives it.
  EventTable events_;
  std::string fileName_;
  bool modified_ = false;
};

// The main window's caption for a document file name.
std::string designerCaption(const std::string& fileName);

}  // namespace vn
