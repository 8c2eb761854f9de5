// The rich-text markup of labels: <color=#ff0>..</color>, <size=30>..</size>, <b>..</b>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

/// A piece of text with one look. Unset fields keep the label's own colour, size or weight.
struct RichSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool operator==(const RichSpan&) const = default;
};

/// Splits marked-up text into spans. Tags nest (<color=red><b>..</b></color>); a closing tag closes the
/// innermost open tag of its kind. Colours are "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name (white,
/// black, red, green, blue, yellow, orange, grey/gray); sizes are pixels, or "+4"/"-4" relative to the
/// enclosing size, or "150%". Anything that is not a well-formed known tag stays in the text as written,
/// so a stray "<" in a player's text shows as it is. Empty spans are dropped; neighbouring spans with the
/// same look are joined.
std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize);

/// The text without its tags, as ParseRichText would show it.
std::string StripRichText(std::string_view text);

} // namespace engine
