/*
 * Holds the designer's one document: the design form, its event table, the undo history, and the
 * file name with a modified flag. Loading parses a file image into a new form with StreamToForm,
 * installs it in place of the old one, and binds the trailing events section by component name.
 * Saving writes the form through HiddenForWriting, appends the lines from Bindings, and replaces
 * the file through AtomicFileWriter. Undoable binding edits are pushed as commands that act on
 * `events_`. A history listener keeps `modified_` in step with the history's clean mark.
 */
#include "designer/document/ScriptFormDocument.h"

#include "platform/os/AtomicFileWriter.h"
#include "designer/document/EventBindingCommand.h"
#include "designer/document/EventEntryCommand.h"
#include "designer/document/FileImage.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {

namespace {

// Handlers the designer attaches to its own design form; a file never carries them.
constexpr const char* kDesignerFormEvents[] = {"OnActivate", "OnClose", "OnCreate", "OnResize"};

// Writes the form as it is meant to be shown by the script host: hidden until the
// script shows it, without the designer's handlers. Puts everything back after.
class HiddenForWriting {
 public:
  // Each designer event the form's class has is saved and blanked, then Visible is saved and set
  // to false. Names the class lacks are skipped and not restored later.
  explicit HiddenForWriting(TControl& form) : form_(form) {
    for (const char* name : kDesignerFormEvents) {
      if (const PropInfo* prop = form_.classInfo().findProperty(name)) {
        saved_.push_back({prop, form_.value(*prop)});
        form_.setValue(*prop, std::string());
      }
    }
    if (const PropInfo* visible = form_.classInfo().findProperty("Visible")) {
      saved_.push_back({visible, form_.value(*visible)});
      form_.setValue(*visible, false);
    }
  }
  ~HiddenForWriting() {
    // Restores in reverse order of saving. As a destructor, it also runs when writing throws.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) form_.setValue(*it->prop, std::move(it->value));
  }
  HiddenForWriting(const HiddenForWriting&) = delete;
  HiddenForWriting& operator=(const HiddenForWriting&) = delete;

 private:
  struct Saved {
    const PropInfo* prop;
    PropertyValue value;
  };
  TControl& form_;
  std::vector<Saved> saved_;
};

}  // namespace

// The standard classes are registered before any file is read, since StreamToForm looks up class
// names in `classes_`.
ScriptFormDocument::ScriptFormDocument() {
  registerStdClasses(classes_);
  history_.addListener([this] { modified_ = !history_.isClean(); });
}

ScriptFormDocument::~ScriptFormDocument() { events_.ClearEventTable(); }

// The old table is emptied while the old form still exists. The new form's controls are registered
// only once it is held by `form_`.
void ScriptFormDocument::install(std::unique_ptr<TControl> form) {
  events_.ClearEventTable();
  history_.clear();
  form_ = std::move(form);
  events_.RegisterComponentEvents(*form_);
}

bool ScriptFormDocument::NewDocument() {
  std::unique_ptr<TControl> form;
  try {
    // If the made object is not a TControl, `form` stays empty and `made` deletes it. `made` gives
    // up ownership only after `form` holds the pointer, so the object is never owned twice.
    std::unique_ptr<TPersistent> made = T_FormClass().create();
    form.reset(dynamic_cast<TControl*>(made.get()));
    if (!form) return false;
    made.release();
  } catch (const std::exception&) {
    return false;
  }
  install(std::move(form));
  fileName_.clear();
  modified_ = false;
  return true;
}

bool ScriptFormDocument::LoadDocument(const std::string& path) {
  std::optional<std::string> image = readFileImage(path);
  // Nothing is installed unless both the read and the parse succeed, so a failure leaves the
  // document as it was.
  if (!image || !LoadFileImage(*image)) return false;
  fileName_ = path;
  modified_ = false;
  return true;
}

bool ScriptFormDocument::LoadFileImage(std::string_view image) {
  std::size_t position = 0;
  // StreamToForm moves `position` past the object text; whatever follows it is taken as the events
  // section.
  std::unique_ptr<TControl> form = StreamToForm(image, position, classes_);
  if (!form) return false;
  install(std::move(form));
  if (position < image.size()) events_.SetComponentEventsByName(parseEventsSection(image.substr(position)));
  modified_ = false;
  return true;
}

void ScriptFormDocument::RegisterComponentEventsStep(TComponent& component) {
  history_.push(std::make_unique<EventEntryCommand>(events_, component, EventEntryCommand::Kind::Register));
}

void ScriptFormDocument::UnregisterComponentEventsStep(TComponent& component) {
  history_.push(std::make_unique<EventEntryCommand>(events_, component, EventEntryCommand::Kind::Unregister));
}

std::optional<std::string> ScriptFormDocument::BuildFileImage() {
  if (!form_) return std::nullopt;
  std::string image;
  bool written;
  {
    // The scope ends before the events are appended, so the form's values are restored as soon as
    // the form has been written.
    HiddenForWriting hidden(*form_);
    written = ComponentToStream(*form_, image, true);
  }
  if (!written) return std::nullopt;
  appendEventsSection(image, Bindings());
  return image;
}

bool ScriptFormDocument::WriteFileImage(const std::string& path, std::string_view image, std::error_code& error) {
  // The file name, clean mark and flag change only after the write has succeeded.
  if (!AtomicFileWriter::write(path, image, error)) return false;
  fileName_ = path;
  history_.setClean();
  modified_ = false;
  return true;
}

bool ScriptFormDocument::SaveDocument(const std::string& path) {
  std::optional<std::string> image = BuildFileImage();
  std::error_code error;
  return image && WriteFileImage(path, *image, error);
}

std::vector<EventBindingLine> ScriptFormDocument::Bindings() const {
  std::vector<EventBindingLine> bindings;
  // Reserves one line per binding, using the table's binding count.
  bindings.reserve(static_cast<std::size_t>(events_.EventBindingCount()));
  for (const EventTable::Entry& entry : events_.Entries())
    for (int i = 0; i < entry.events.Count(); ++i) {
      const TEventData& data = entry.events[i];
      bindings.push_back({entry.component->Name(), data.EventName, data.Handler, data.EventType});
    }
  return bindings;
}

std::string designerCaption(const std::string& fileName) {
  return fileName.empty() ? "Varnel Form Designer" : "Varnel Form Designer [" + fileName + "]";
}

void ScriptFormDocument::SetSelectionEventStep(std::vector<TComponent*> selection, TEventData binding) {
  history_.push(std::make_unique<EventBindingCommand>(events_, std::move(selection), std::move(binding)));
}

}  // namespace vn
