#include "text/FontCheck.h"

#include <string_view>

#include "text/CFaceChooser.h"
#include "text/TextCharacters.h"

namespace {
constexpr char kLineEnd = '\r';
}

namespace FontCheck {

CFontReport Check(const std::string& fontName, const std::string& utf8Text) {
    CFaceChooser chooser(fontName);
    const std::string_view text(utf8Text);
    // Line by line as the layout takes them, so a mark at a line's start has no base.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(kLineEnd, start), text.size());
        chooser.Choose(TextCharacters::DecodeLine(text.substr(start, end - start)));
        start = end + 1;
    }
    return chooser.Report();
}

}  // namespace FontCheck
