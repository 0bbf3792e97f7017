#pragma once

namespace vn {

class ClassInfo;
class EnumType;

// The root classes every reader knows: TPersistent; TComponent (Name, Tag);
// TControl (Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword,
// HelpContext); TWinControl. A file may name any of them (see BaseClasses.cpp).
const ClassInfo& TPersistentClass();
const ClassInfo& TComponentClass();
const ClassInfo& TControlClass();
const ClassInfo& TWinControlClass();

const EnumType& THelpTypeEnum();  // htKeyword, htContext

}  // namespace vn
