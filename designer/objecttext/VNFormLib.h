#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "designer/objecttext/ObjectTextError.h"

namespace vn {

class ClassRegistry;
class TComponent;
class TForm;

// The outcome of reading a form: the form, or the error that stopped it.
struct FormLoad {
  std::unique_ptr<TForm> form;
  std::optional<ObjectTextError> error;
};

// Reads a form from `data` at `position`: first as object text; when that fails,
// from where the text stopped as the binary resource form, then as a plain
// binary component stream. The root is always a new plain TForm, whatever class
// the data names. On success `position` is at the first byte after the form that
// is not a blank, a control character or a line break. Registers TForm in
// `classes`. The error reported is the text's, unless the bytes where the text
// stopped are binary.
FormLoad loadForm(std::string_view data, std::size_t& position, ClassRegistry& classes);

// As loadForm, without the error: nullptr when the form cannot be read.
std::unique_ptr<TForm> StreamToForm(std::string_view data, std::size_t& position, ClassRegistry& classes);

// Appends the component and everything below it to `out`, as object text or,
// with asText false, as the binary resource form. False when anything failed;
// then `out` is left as it was.
bool ComponentToStream(const TComponent& component, std::string& out, bool asText);

}  // namespace vn
