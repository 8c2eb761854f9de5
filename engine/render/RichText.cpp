/*
 * Turns label markup into spans of one look each. The parser walks the text once, gathering plain
 * characters in a pending buffer and keeping open tags on a stack. An accepted tag first flushes
 * the buffer under the look the stack gives at that moment, and only then changes the stack.
 * StripRichText runs the same parser, so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <string>

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffffff},  {"black", 0x000000ff}, {"red", 0xff0000ff},
    {"green", 0x00ff00ff},  {"blue", 0x0000ffff},  {"yellow", 0xffff00ff},
    {"orange", 0xffa500ff}, {"grey", 0x808080ff},  {"gray", 0x808080ff},
};

std::optional<Color> ParseColorValue(std::string_view v) {
    // The length check keeps a lone quote from matching itself as both ends, where size - 2 would
    // wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    // Only values with a '#' reach the hex parser. Color::Parse would also take bare digits, but
    // here "fff" is looked up as a name and refused.
    if (!v.empty() && v.front() == '#') return Color::Parse(v);
    // Names are read whatever their case: "Orange" as "orange".
    std::string lower(v);
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& c : kNamedColors)
        if (c.name == lower) return Color::FromRGBA8(c.rgba);
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view v) {
    float out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The number must use up the whole text: "30px" stops at the 'p' and is refused.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return out;
}

/// A size tag's value against the enclosing size: "30", "+4", "-4" or "150%".
std::optional<float> ParseSizeValue(std::string_view v, float current) {
    if (v.empty()) return std::nullopt;
    std::optional<float> size;
    // With a current size of 20, "150%" gives 30, "-4" gives 16 and "-20" gives 0, which is
    // refused below. The percent sign is tested first, so "+50%" is not a delta; from_chars takes
    // no leading plus, so it is refused too.
    if (v.back() == '%') {
        auto pct = ParseNumber(v.substr(0, v.size() - 1));
        if (pct) size = current * *pct / 100.0f;
    } else if (v.front() == '+' || v.front() == '-') {
        auto delta = ParseNumber(v.substr(1));
        if (delta) size = current + (v.front() == '+' ? *delta : -*delta);
    } else {
        size = ParseNumber(v);
    }
    if (!size || *size <= 0) return std::nullopt;
    return size;
}

enum class TagKind { Color, Size, Bold };

struct OpenTag {
    TagKind kind;
    std::optional<Color> color;
    float size;
};

struct State {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

// Replays the open tags from outermost to innermost, so the last colour or size wins. Because the
// look is worked out afresh each time, erasing a tag brings the enclosing value back without any
// saved state.
State StateOf(const std::vector<OpenTag>& stack) {
    State s;
    for (const auto& t : stack) {
        if (t.kind == TagKind::Color) s.color = t.color;
        if (t.kind == TagKind::Size) s.size = t.size;
        if (t.kind == TagKind::Bold) s.bold = true;
    }
    return s;
}

} // namespace

std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize) {
    std::vector<RichSpan> spans;
    std::vector<OpenTag> stack;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        State s = StateOf(stack);
        if (!spans.empty() && spans.back().color == s.color && spans.back().size == s.size &&
            spans.back().bold == s.bold) {
            spans.back().text += pending;
        } else {
            spans.push_back(RichSpan{pending, s.color, s.size, s.bold});
        }
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag.front() == '/') {
            std::string_view name = tag.substr(1);
            std::optional<TagKind> kind;
            if (name == "color") kind = TagKind::Color;
            if (name == "size") kind = TagKind::Size;
            if (name == "b") kind = TagKind::Bold;
            if (kind) {
                // Searches from the innermost tag outwards. The match may lie below tags of other
                // kinds, which stay open: in "<color=red><b>x</color>y</b>" the y is still bold.
                // The test comes before the decrement, so the unsigned index stops after 0.
                for (size_t k = stack.size(); k-- > 0;) {
                    if (stack[k].kind == *kind) {
                        flush();
                        stack.erase(stack.begin() + long(k));
                        handled = true;
                        break;
                    }
                }
            }
        } else if (tag == "b") {
            flush();
            stack.push_back({TagKind::Bold, std::nullopt, 0});
            handled = true;
        } else {
            size_t eq = tag.find('=');
            if (eq != std::string_view::npos) {
                std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
                if (name == "color") {
                    if (auto c = ParseColorValue(value)) {
                        flush();
                        stack.push_back({TagKind::Color, c, 0});
                        handled = true;
                    }
                } else if (name == "size") {
                    // Taken before the push, so that "+4" inside a size of 30 gives 34, and at the
                    // top level adds to baseSize.
                    float current = StateOf(stack).size.value_or(baseSize);
                    if (auto s = ParseSizeValue(value, current)) {
                        flush();
                        stack.push_back({TagKind::Size, std::nullopt, *s});
                        handled = true;
                    }
                }
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Not a tag we know: the '<' is plain text, and the rest is read on from the next character.
            pending += '<';
            // Moving on by one character, not past the '>', lets a real tag inside the rejected
            // stretch be found: "<<b>x" shows a '<' and then a bold x.
            ++i;
        }
    }
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& span : ParseRichText(text, 1.0f))
        out += span.text;
    return out;
}

} // namespace engine
