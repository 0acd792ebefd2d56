/*
 * Reduces a font family's faces to four flags, which Has looks up before either toggle returns a
 * flipped style.
 */
#include "viewlogic/TextStyles.h"

namespace TextStyles {

CFaceStyles Classify(const std::vector<CFace>& faces) {
    CFaceStyles styles;
    for (const CFace& face : faces) {
        // Tested first, so that a bold italic face does not also count as plain bold or plain
        // italic.
        if (face.weightBold && face.italic)
            styles.boldItalic = true;
        else if (face.italic)
            styles.italic = true;
        else if (face.weightBold)
            styles.bold = true;
        else
            styles.regular = true;
    }
    return styles;
}

bool Has(const CFaceStyles& styles, const CTextStyle& style) {
    if (style.bold && style.italic)
        return styles.boldItalic;
    if (style.bold)
        return styles.bold;
    if (style.italic)
        return styles.italic;
    return styles.regular;
}

// In a family with just regular and bold italic faces, a regular text gets none from either
// toggle, since each single step leads to a missing style.
std::optional<CTextStyle> ToggleBold(const CTextStyle& now, const CFaceStyles& styles) {
    const CTextStyle next{!now.bold, now.italic};
    if (Has(styles, next))
        return next;
    return std::nullopt;
}

std::optional<CTextStyle> ToggleItalic(const CTextStyle& now, const CFaceStyles& styles) {
    const CTextStyle next{now.bold, !now.italic};
    if (Has(styles, next))
        return next;
    return std::nullopt;
}

CTextStyle StyleForFace(const CFaceStyles& styles) {
    if (styles.regular)
        return {};
    return {styles.bold, styles.italic};
}

}  // namespace TextStyles
