#pragma once

#include <string>
#include <string_view>

namespace vn {

// The forms a form file comes in: object text, the plain binary component
// stream, and that stream as a resource.
enum class FormEncoding { Text, Binary, Resource };

// A file image as the designer saves it (object text, then the events section)
// in another form: the form converted, the events section after it unchanged,
// as the designer reads it behind a binary form as well. Throws ObjectTextError
// when the form cannot be written that way.
std::string fileImageAs(std::string_view textImage, FormEncoding encoding);

}  // namespace vn
