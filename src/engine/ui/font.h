#pragma once
#include "engine/content/asset.h"

namespace engine {

class Typeface;

/// A typeface in two weights, each a font file.
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// The one for text that names none.
    static const Font& Default();

    /// Null, after one logged error, when the file can't be used.
    Typeface* Face(bool bold) const;

private:
    std::string _regular = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
    std::string _bold = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";
};

}  // namespace engine
