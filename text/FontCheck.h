#pragma once
// What a text's faces can draw of it, told from the very choices the layout draws with
// (CFaceChooser): the face fontconfig gives the font name, whether that face replaces the
// one asked for, the fallback faces that draw the characters it lacks, and the characters
// no installed face has, which are left out.
//
// A face counts as replaced when fontconfig's match is neither the family asked for nor one
// of the families fontconfig's own configuration binds to it (the metric-compatible faces:
// "Arial" is drawn by "Liberation Sans" without a warning).

#include <string>

#include "text/CFontReport.h"

namespace FontCheck {

// `utf8Text` is the text as the object holds it: a carriage return ends a line, line feeds
// and other control characters are dropped, and blanks need no glyph.
CFontReport Check(const std::string& fontName, const std::string& utf8Text);

}  // namespace FontCheck
