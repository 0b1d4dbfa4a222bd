#include "engine/ui/font.h"

#include "engine/ui/typeface.h"

namespace engine {

void Font::Describe(Type<Font>& type) { type.Field<&Font::_regular>("regular").Field<&Font::_bold>("bold"); }

const Font& Font::Default() {
    static const Font& font = *new Font();  // Never destroyed: it would outlive the table of references.
    return font;
}

Typeface* Font::Face(bool bold) const { return Typeface::Open(bold ? _bold : _regular); }

}  // namespace engine
