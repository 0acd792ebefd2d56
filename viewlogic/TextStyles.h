#pragma once
// The styles a font family really has and what the Text panel's Bold and Italic toggles may
// do with them. A toggle changes a text's style only when the family has the style it
// leads to, so a text never asks for a face that would be drawn with another one.
//
// A family's styles come in four kinds: weight 700 and italic is bold italic, italic with
// another weight is italic, weight 700 upright is bold, anything else is regular.

#include <optional>
#include <vector>

struct CFaceStyles {
    bool bold = false;
    bool italic = false;
    bool regular = false;
    bool boldItalic = false;

    bool operator==(const CFaceStyles& o) const {
        return bold == o.bold && italic == o.italic && regular == o.regular && boldItalic == o.boldItalic;
    }
};

struct CTextStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const CTextStyle& o) const { return bold == o.bold && italic == o.italic; }
};

namespace TextStyles {

// One face of a family: whether its weight is exactly bold (700) and whether it is italic.
struct CFace {
    bool weightBold = false;
    bool italic = false;
};

CFaceStyles Classify(const std::vector<CFace>& faces);

// Whether the family has that style.
bool Has(const CFaceStyles& styles, const CTextStyle& style);

// The style the toggle leads to from `now`, or none when the family lacks it.
std::optional<CTextStyle> ToggleBold(const CTextStyle& now, const CFaceStyles& styles);
std::optional<CTextStyle> ToggleItalic(const CTextStyle& now, const CFaceStyles& styles);

// The style a text takes when its font changes to a family: upright and not bold when the
// family has a regular face, else bold and italic as far as the family has them.
CTextStyle StyleForFace(const CFaceStyles& styles);

}  // namespace TextStyles
