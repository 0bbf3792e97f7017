/*
 * Applies an object tree to live components. ComponentBuilder is a sink: it maps the root block
 * onto the given root component, creates each nested block's component by class name from the
 * registry, inserts it into the root, parents controls to the enclosing control, and sets every
 * property line through Assign. Assign resolves a dotted path by walking sub-objects, checks the
 * value's node type against the property's kind and range, and converts PropertyError into
 * ObjectTextError carrying the line. The first exception in any sink call is stored and makes
 * every later call do nothing, so finish() must be called afterwards to rethrow it. When the root
 * block ends, Loaded() runs on every component in creation order.
 */
#include <cmath>
#include <limits>

#include "designer/objecttext/ComponentStreaming.h"
#include "platform/text/Cp1252.h"
#include "designer/objecttext/ObjectTextError.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/classes/PropertyError.h"
#include "platform/classes/TControl.h"
#include "platform/classes/TextCompare.h"

namespace vn {

namespace {

using Type = ValueNode::Type;

// The found half of an error message, paired with expectedFor in wrongKind.
std::string describe(const ValueNode& v) {
  switch (v.type) {
    case Type::Integer:
      return "integer";
    case Type::Float:
      return "number";
    case Type::Ident:
      return "identifier '" + v.text + "'";
    case Type::String:
    case Type::WideString:
      return "string";
    case Type::Set:
      return "set";
    case Type::List:
      return "list";
    case Type::Collection:
      return "collection";
    case Type::Binary:
      return "binary data";
  }
  return "value";
}

// The expected half, e.g. Boolean with an integer value gives "expected True or False but found
// integer".
const char* expectedFor(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer:
      return "integer";
    case PropertyKind::Enumeration:
      return "identifier";
    case PropertyKind::Set:
      return "set";
    case PropertyKind::Boolean:
      return "True or False";
    case PropertyKind::Char:
      return "character";
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime:
      return "number";
    case PropertyKind::String:
      return "string";
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      return "integer or identifier";
    case PropertyKind::Object:
      return "its sub-properties";
    case PropertyKind::Strings:
      return "list of strings";
    case PropertyKind::Picture:
      return "binary data";
    case PropertyKind::Collection:
      return "collection";
    case PropertyKind::Component:
      return "component name or nil";
    case PropertyKind::Event:
      return "method name";
  }
  return "value";
}

// The values of one object's property lines, set through its setters.
struct Assign {
  // Only PropertyError from a setter is caught here; it is rethrown as ObjectTextError tagged with
  // the given line.
  template <typename F>
  static void guarded(int line, F&& f) {
    try {
      f();
    } catch (const PropertyError& e) {
      throw ObjectTextError(line, e.what());
    }
  }

  // Used for collection items; each line gets its own line number in errors.
  static void properties(TPersistent& target, const std::vector<PropertyNode>& props) {
    for (const PropertyNode& p : props) guarded(p.line, [&] { property(target, p); });
  }

  [[noreturn]] static void unknown(const TPersistent& target, const PropertyNode& p) {
    // Names the class of the object the path starts from and the whole path, even when the missing
    // part is inside a sub-object.
    throw ObjectTextError(p.line, "class " + target.ClassName() + " has no property " + p.path);
  }

  [[noreturn]] static void invalid(const PropertyNode& p, const std::string& detail) {
    throw ObjectTextError(p.line, "invalid value for property " + p.path + ": " + detail);
  }

  [[noreturn]] static void wrongKind(const PropertyNode& p, PropertyKind kind) {
    invalid(p, std::string("expected ") + expectedFor(kind) + " but found " + describe(p.value));
  }

  // "Font.Name" walks into sub-objects; "Lines.Strings" and "Picture.Data" name
  // the string list and the picture themselves.
  static void property(TPersistent& target, const PropertyNode& p) {
    // "Font.Name" finds Font, which is an Object property with an object, moves into it, and then
    // assigns Name. "Lines.Strings" finds the Strings property Lines and hands the list to
    // assignWhole. An Object property with no object, or any other tail, is reported as unknown.
    TPersistent* object = &target;
    std::string_view rest = p.path;
    for (;;) {
      std::size_t dot = rest.find('.');
      std::string_view name = rest.substr(0, dot);
      const PropInfo* prop = object->classInfo().findProperty(name);
      if (!prop) unknown(target, p);
      if (dot == std::string_view::npos) {
        assign(*object, *prop, p);
        return;
      }
      rest = rest.substr(dot + 1);
      if (prop->kind == PropertyKind::Object && object->object(*prop)) {
        object = object->object(*prop);
        continue;
      }
      // The tail must be exactly "Strings" or "Data" in any letter case; "Lines.Strings.X" is
      // rejected.
      if ((prop->kind == PropertyKind::Strings && sameText(rest, "Strings")) ||
          (prop->kind == PropertyKind::Picture && sameText(rest, "Data"))) {
        assignWhole(*object, *prop, p);
        return;
      }
      unknown(target, p);
    }
  }

  // Eight or more bytes need no check, since int64 holds every value. One unsigned byte allows
  // 0..255, and two signed bytes allow -32768..32767.
  static void checkRange(const PropInfo& prop, const PropertyNode& p, std::int64_t v) {
    if (prop.ordinalBytes >= 8) return;
    int bits = prop.ordinalBytes * 8;
    std::int64_t lo = prop.ordinalSigned ? -(std::int64_t{1} << (bits - 1)) : 0;
    std::int64_t hi = prop.ordinalSigned ? (std::int64_t{1} << (bits - 1)) - 1 : (std::int64_t{1} << bits) - 1;
    if (v < lo || v > hi) invalid(p, std::to_string(v) + " is out of range");
  }

  static std::string stringOf(const ValueNode& v) {
    // Wide strings are converted to CP1252 because the setters take byte strings.
    return v.type == Type::WideString ? utf16ToCp1252(v.wide) : v.text;
  }

  static bool isString(const ValueNode& v) { return v.type == Type::String || v.type == Type::WideString; }

  static void assignWhole(TPersistent& object, const PropInfo& prop, const PropertyNode& p) {
    const ValueNode& v = p.value;
    if (prop.kind == PropertyKind::Strings) {
      if (v.type != Type::List) wrongKind(p, prop.kind);
      StringList lines;
      // Every item must be a string; one bad item rejects the whole line before anything is set.
      for (const ValueNode& item : v.items) {
        if (!isString(item)) wrongKind(p, prop.kind);
        lines.push_back(stringOf(item));
      }
      object.setValue(prop, std::move(lines));
      return;
    }
    if (v.type != Type::Binary) wrongKind(p, prop.kind);
    // An empty {} passes std::monostate rather than an empty byte block.
    if (v.bytes.empty())
      object.setValue(prop, std::monostate{});
    else
      object.setValue(prop, Bytes(v.bytes));
  }

  static void assign(TPersistent& object, const PropInfo& prop, const PropertyNode& p) {
    const ValueNode& v = p.value;
    switch (prop.kind) {
      case PropertyKind::Integer:
        if (v.type != Type::Integer) wrongKind(p, prop.kind);
        checkRange(prop, p, v.integer);
        object.setValue(prop, v.integer);
        return;
      case PropertyKind::Enumeration: {
        if (v.type != Type::Ident) wrongKind(p, prop.kind);
        auto ordinal = prop.enumType->ordinalOf(v.text);
        if (!ordinal) invalid(p, v.text + " is not a value of " + prop.enumType->name());
        object.setValue(prop, std::int64_t{*ordinal});
        return;
      }
      case PropertyKind::Set: {
        if (v.type != Type::Set) wrongKind(p, prop.kind);
        SetValue set;
        for (const std::string& name : v.names) {
          auto ordinal = prop.enumType->ordinalOf(name);
          if (!ordinal) invalid(p, name + " is not a value of " + prop.enumType->name());
          // One bit per ordinal, e.g. ordinals 0 and 2 give the bits 0b101.
          set.bits |= std::uint64_t{1} << *ordinal;
        }
        object.setValue(prop, set);
        return;
      }
      case PropertyKind::Boolean:
        // Only the identifiers True and False, in any letter case, are accepted; integers are
        // rejected.
        if (v.type == Type::Ident && sameText(v.text, "True")) {
          object.setValue(prop, true);
        } else if (v.type == Type::Ident && sameText(v.text, "False")) {
          object.setValue(prop, false);
        } else {
          wrongKind(p, prop.kind);
        }
        return;
      case PropertyKind::Char: {
        // Needs a string of exactly one character after conversion: 'A' gives 65, while '' and
        // 'AB' are rejected. The byte is read unsigned so 128..255 stay positive.
        std::string s = isString(v) ? stringOf(v) : std::string();
        if (s.size() != 1) wrongKind(p, prop.kind);
        object.setValue(prop, std::int64_t{static_cast<unsigned char>(s[0])});
        return;
      }
      case PropertyKind::Float:
      case PropertyKind::Single:
      case PropertyKind::Currency:
      case PropertyKind::DateTime: {
        double number;
        // Integers are widened to double. The node's float suffix is not looked at, so 1.5c can be
        // assigned to a Float property.
        if (v.type == Type::Float)
          number = v.number;
        else if (v.type == Type::Integer)
          number = static_cast<double>(v.integer);
        else
          wrongKind(p, prop.kind);
        // Rejects NaN and both infinities, whether they came from the value or from widening.
        if (!std::isfinite(number)) invalid(p, "not a finite number");
        object.setValue(prop, number);
        return;
      }
      case PropertyKind::String:
        if (!isString(v)) wrongKind(p, prop.kind);
        object.setValue(prop, stringOf(v));
        return;
      case PropertyKind::Color:
      case PropertyKind::Cursor:
      case PropertyKind::Charset: {
        std::int64_t number;
        if (v.type == Type::Integer) {
          number = v.integer;
        } else if (v.type == Type::Ident) {
          // Names are looked up in the property's ident map; with no map, every name is rejected.
          // The range check below then applies to integers and named values alike.
          auto named = prop.identMap ? prop.identMap->valueOf(v.text) : std::nullopt;
          if (!named) invalid(p, v.text + " is not a value of " + prop.typeName);
          number = *named;
        } else {
          wrongKind(p, prop.kind);
        }
        checkRange(prop, p, number);
        object.setValue(prop, number);
        return;
      }
      case PropertyKind::Component:
        if (v.type != Type::Ident) wrongKind(p, prop.kind);
        // "nil" in any letter case becomes an empty string; any other name is passed on as text
        // and is not resolved here.
        object.setValue(prop, sameText(v.text, "nil") ? std::string() : v.text);
        return;
      case PropertyKind::Collection: {
        if (v.type != Type::Collection) wrongKind(p, prop.kind);
        // Existing items are cleared first, then each item is added and filled from its own
        // property lines.
        object.items(prop).clear();
        for (const CollectionItem& item : v.collection) properties(object.addItem(prop), item.properties);
        return;
      }
      case PropertyKind::Event:
        // nil is accepted and sets nothing. No handler is ever bound here, so any other method
        // name throws.
        if (v.type == Type::Ident && sameText(v.text, "nil")) return;
        if (v.type != Type::Ident) wrongKind(p, prop.kind);
        throw ObjectTextError(p.line, "method " + v.text + " not found for event " + p.path);
      // These kinds can only be set through their paths (Font.Name, Lines.Strings, Picture.Data);
      // a value given directly to them is the wrong kind.
      case PropertyKind::Object:
      case PropertyKind::Strings:
      case PropertyKind::Picture:
        wrongKind(p, prop.kind);
    }
  }
};

}  // namespace

ComponentBuilder::ComponentBuilder(TComponent& root, const ClassRegistry& classes) : root_(root), classes_(classes) {}

ComponentBuilder::~ComponentBuilder() = default;

void ComponentBuilder::beginObject(const ObjectNode& header) {
  if (fault_) return;
  try {
    // The first block opens the root; every later block creates its component under the innermost
    // open one, which is at the back of open_.
    open_.push_back(open_.empty() ? &rootObject(header) : &component(header, *open_.back()));
  } catch (...) {
    fault_ = std::current_exception();
  }
}

void ComponentBuilder::property(PropertyNode& prop) { apply(prop); }

void ComponentBuilder::apply(const PropertyNode& prop) {
  if (fault_) return;
  try {
    // guarded turns PropertyError into ObjectTextError; the outer catch stores that or any other
    // exception as the fault.
    Assign::guarded(prop.line, [&] { Assign::property(*open_.back(), prop); });
  } catch (...) {
    fault_ = std::current_exception();
  }
}

void ComponentBuilder::endObject() {
  if (fault_) return;
  // Loaded() waits until the root's end has popped the last open block.
  open_.pop_back();
  if (!open_.empty()) return;
  try {
    // loaded_ holds the root and then each created component in the order it was read.
    for (TComponent* c : loaded_) c->Loaded();
  } catch (...) {
    fault_ = std::current_exception();
  }
}

void ComponentBuilder::finish() const {
  if (fault_) std::rethrow_exception(fault_);
}

// Replays a tree through the same sink calls the reader makes while reading text.
void ComponentBuilder::walk(const ObjectNode& node) {
  beginObject(node);
  for (const PropertyNode& p : node.properties) apply(p);
  for (const ObjectNode& child : node.children) walk(child);
  endObject();
}

TComponent& ComponentBuilder::rootObject(const ObjectNode& tree) {
  // The root is always the given component; the class name in its header is not compared.
  root_.setLoading(true);
  loaded_.push_back(&root_);
  if (!tree.name.empty()) Assign::guarded(tree.line, [&] { root_.SetName(tree.name); });
  return root_;
}

TComponent& ComponentBuilder::component(const ObjectNode& node, TComponent& enclosing) {
  const ClassInfo* cls = classes_.FindClass(node.className);
  if (!cls) throw ObjectTextError(node.line, "class " + node.className + " not found");
  if (cls->isAbstract()) throw ObjectTextError(node.line, "class " + node.className + " cannot be created");
  // create returns a TPersistent. Ownership moves to a TComponent pointer only after the cast
  // succeeds, so on the throw `object` still owns the instance and destroys it.
  std::unique_ptr<TPersistent> object = cls->create();
  auto* created = dynamic_cast<TComponent*>(object.get());
  if (!created) throw ObjectTextError(node.line, "class " + node.className + " is not a component");
  object.release();
  std::unique_ptr<TComponent> owned(created);
  owned->setLoading(true);
  Assign::guarded(node.line, [&] { owned->SetName(node.name); });
  // Names are checked against the root's components, since every created component is inserted
  // there; on a throw `owned` destroys the new component.
  if (root_.FindComponent(node.name)) throw ObjectTextError(node.line, "duplicate component name " + node.name);
  // The root owns every component whatever its nesting; nesting only decides the parent below.
  TComponent& c = root_.InsertComponent(std::move(owned));
  loaded_.push_back(&c);
  auto* control = dynamic_cast<TControl*>(&c);
  auto* parent = dynamic_cast<TControl*>(&enclosing);
  // The parent is set only when both are controls, so a control inside a non-control block gets no
  // parent.
  if (control && parent) Assign::guarded(node.line, [&] { control->SetParent(parent); });
  return c;
}

void treeToComponents(const ObjectNode& tree, TComponent& root, const ClassRegistry& classes) {
  ComponentBuilder builder(root, classes);
  builder.walk(tree);
  // Rethrows the first stored error, if there was one, after the whole tree has been walked.
  builder.finish();
}

}  // namespace vn
