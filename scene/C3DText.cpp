/*
 * Draws solid text from a font node, a bevel profile node and a 3D text node under one root. The
 * text is kept as one string and cut into lines whenever it goes to the node. The font name
 * carries its style as a suffix, which SetBold and SetItalic rewrite. The depths are kept here as
 * well as in the profile, so that they can be applied again when the bevel type changes. Draft
 * mode drops the bevel and relies on SaveRenderState having run before it.
 */
#include "scene/C3DText.h"

#include <algorithm>

#include <Inventor/SbString.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoText3.h>

#include "base/CTextEncoding.h"

namespace {
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kStyleSeparator = ':';
constexpr size_t kMaxFaceLength = 255;
constexpr const char* kFallbackFontName = "Times New Roman";
constexpr float kMinExtent = 0.0001f;
constexpr float kFlatExtent = 0.05f;  // stands in for an extent too small to divide by

// The turn every inserted text starts with, so its sides show at once.
const C3DRotation kInsertRotation{C3DVec(-0.06705190f, -0.99759698f, -0.01741890f),
                                  5.7736902f};

bool IsJustification(int j) { return j >= kJustifyLeft && j <= kJustifyCentre; }

float Extent(float lo, float hi) {
    const float e = hi - lo;
    // A flat box, say from 2 to 2, counts as 0.05, so FitTextToBox does not divide by zero; a
    // reversed one gets the same value.
    return e < kMinExtent ? kFlatExtent : e;
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DText, C3DSceneObject, 1)

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        // A carriage return ends the line, even an empty one, and line feeds are skipped. So A,
        // CR, LF, CR, LF, B gives three lines: A, an empty one and B. A return at the very end
        // adds no further line, and empty text gives no lines.
        if (c == kCarriageReturn) {
            lines.push_back(line);
            line.clear();
        } else if (c != kLineFeed) {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string FaceOfFontName(const std::string& fontName) {
    // Without a separator find returns npos, the largest size, so the 255 limit decides. "Times
    // New Roman:Bold" is cut at index 15 and gives "Times New Roman".
    return fontName.substr(0, std::min(fontName.find(kStyleSeparator), kMaxFaceLength));
}

std::string StyledFontName(const std::string& face, bool bold, bool italic) {
    if (bold && italic)
        return face + ":Bold Italic";
    if (bold)
        return face + ":Bold";
    if (italic)
        return face + ":Italic";
    return face;
}

C3DText::C3DText() : m_profile(std::make_unique<C3DBevelProfile>(C3DBevelProfile::kNone)) {
    m_type = kTypeText;
}

C3DText::C3DText(const C3DText& other)
    : C3DSceneObject(other),
      m_text(other.m_text),
      m_fontName(other.m_fontName),
      m_faceName(other.m_faceName),
      m_profile(std::make_unique<C3DBevelProfile>(*other.m_profile)),
      m_justification(other.m_justification),
      m_savedBevelType(other.m_savedBevelType),
      m_depth(other.m_depth),
      m_bevelDepth(other.m_bevelDepth),
      m_bold(other.m_bold),
      m_italic(other.m_italic) {
    m_type = kTypeText;
}

// The profile is assigned in place, not replaced, because a built text has that profile's node in
// its graph. UpdateNodes comes last so that it sees all the new values.
C3DText& C3DText::operator=(const C3DText& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_text = other.m_text;
    m_fontName = other.m_fontName;
    m_faceName = other.m_faceName;
    m_justification = other.m_justification;
    m_depth = other.m_depth;
    m_bevelDepth = other.m_bevelDepth;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    *m_profile = *other.m_profile;
    UpdateNodes();
    return *this;
}

C3DText::~C3DText() = default;

std::unique_ptr<C3DText> C3DText::CreateForInsert(const std::string& text,
                                                  const std::string& fontName) {
    auto object = std::make_unique<C3DText>();
    // Nodes are built first so that text and font are in the graph before the object is centred on
    // its bounding box. The turn is applied only after that, so the centring works on the unturned
    // text.
    object->BuildNodes();
    object->SetText(text);
    object->SetFont(fontName, fontName);
    object->CentreOnBoundingBox();
    object->SetRotation(kInsertRotation);
    object->SetBevelType(C3DBevelProfile::kNone);
    object->SetDepth(kInsertDepth);
    object->SetBevelDepth(kInsertBevelDepth);
    return object;
}

std::unique_ptr<C3DBase> C3DText::Clone() const { return std::make_unique<C3DText>(*this); }

void C3DText::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_profile->BuildNodes();
    m_fontNode = new SoFont;
    m_textNode = new SoText3;
    SoSeparator* root = RootNode();
    // Font and profile only affect shapes traversed after them, so the text node has to be added
    // last.
    root->addChild(m_fontNode);
    root->addChild(m_profile->GetRootNode());
    root->addChild(m_textNode);
    m_textNode->parts = SoText3::ALL;
    m_fontNode->size = kFontSize;
    // Bevelled sides are rebuilt on every uncached render; a cache makes redraws cheap.
    root->renderCaching = SoSeparator::AUTO;
    m_built = 1;
    UpdateNodes();
}

void C3DText::UpdateNodes() {
    if (!m_built || !m_textNode)
        return;
    C3DSceneObject::UpdateNodes();
    SplitIntoLines();
    m_fontNode->name.setValue(m_fontName.c_str());
    // A value outside the known range, which a record could hold, leaves the node's justification
    // as it was.
    if (IsJustification(m_justification))
        m_textNode->justification = m_justification;
    m_profile->UpdateNodes();
}

void C3DText::SplitIntoLines() {
    m_lineCount = 0;
    if (!m_textNode)
        return;
    const std::vector<std::string> lines = SplitTextLines(m_text);
    std::vector<SbString> values;
    values.reserve(lines.size());
    for (const std::string& line : lines)
        values.emplace_back(DisplayUtf8(line).c_str());
    // setValues overwrites and extends but does not shorten: going from three lines to one would
    // leave the last two showing without this.
    m_textNode->string.setNum(0);
    m_textNode->string.setValues(0, int(values.size()), values.data());
    m_lineCount = int32_t(values.size());
}

void C3DText::SetText(const std::string& text) {
    m_text = text;
    SplitIntoLines();
}

void C3DText::SetFont(const std::string& fontName, const std::string& faceName) {
    m_fontName = fontName.empty() ? kFallbackFontName : fontName;
    m_faceName = faceName;
    if (m_fontNode)
        m_fontNode->name.setValue(m_fontName.c_str());
}

void C3DText::SetBold(int bold) {
    const int32_t on = bold ? 1 : 0;
    if (on == m_bold)
        return;
    m_bold = on;
    // The old style is stripped before the new one is added, so suffixes do not pile up: with
    // italic on, switching bold on turns "Times New Roman:Italic" into "Times New Roman:Bold
    // Italic".
    const std::string face = FaceOfFontName(m_fontName);
    SetFont(StyledFontName(face, m_bold, m_italic), face);
}

void C3DText::SetItalic(int italic) {
    const int32_t on = italic ? 1 : 0;
    if (on == m_italic)
        return;
    m_italic = on;
    const std::string face = FaceOfFontName(m_fontName);
    SetFont(StyledFontName(face, m_bold, m_italic), face);
}

void C3DText::SetJustification(int justification) {
    if (justification == m_justification)
        return;
    // Another justification shifts the letters about their origin. The box is measured before and
    // after, and the difference goes into the translation: if the centre moves from x = 0 to x =
    // 4, the text is moved by -4 and stays in place.
    C3DBox before;
    GetBoundingBox(before);
    m_justification = justification;
    if (m_textNode && IsJustification(justification))
        m_textNode->justification = justification;
    C3DBox after;
    GetBoundingBox(after);
    SetTranslation(m_transform.translation + (before.Centre() - after.Centre()));
}

void C3DText::SetDepth(int depth) {
    m_depth = depth;
    m_profile->SetDepth(depth);
}

void C3DText::SetBevelDepth(int bevelDepth) {
    m_bevelDepth = bevelDepth;
    m_profile->SetBevelDepth(bevelDepth);
}

void C3DText::SetBevelType(int type) {
    m_profile->SetBevelType(type);
    // Both depths are handed over again after the type, so the profile ends up with the text's own
    // numbers.
    m_profile->SetDepth(m_depth);
    m_profile->SetBevelDepth(m_bevelDepth);
}

void C3DText::FitTextToBox(const C3DBox& box) {
    C3DBox current;
    GetBoundingBox(current);
    // Width sets both x and y, so the letters keep their proportions and the box's height is not
    // looked at. A box 10 wide around text 5 wide doubles x and y; depth is fitted on its own
    // through z.
    const float widthRatio = Extent(box.min.x, box.max.x) / Extent(current.min.x, current.max.x);
    const float depthRatio = Extent(box.min.z, box.max.z) / Extent(current.min.z, current.max.z);
    C3DVec s = m_transform.scale;
    s.x *= widthRatio;
    s.y *= widthRatio;
    s.z *= depthRatio;
    SetScale(s);
}

void C3DText::SaveRenderState() {
    C3DSceneObject::SaveRenderState();
    m_savedBevelType = GetBevelType();
}

void C3DText::EnterDraftMode() {
    C3DSceneObject::EnterDraftMode();
    // Uses the saved type, not the current one, and leaves text that had no bevel untouched.
    if (m_savedBevelType != C3DBevelProfile::kNone)
        SetBevelType(C3DBevelProfile::kNone);
}

void C3DText::RestoreRenderState() {
    C3DSceneObject::RestoreRenderState();
    if (m_savedBevelType != GetBevelType())
        SetBevelType(m_savedBevelType);
}

void C3DText::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_text << m_fontName << m_depth << m_bevelDepth << m_justification;
        ar.WriteObject(m_profile.get());
        ar << m_complexity << m_bold << m_italic << m_faceName;
        return;
    }
    ar >> m_text >> m_fontName >> m_depth >> m_bevelDepth >> m_justification;
    m_profile = ar.ReadOwnedObject<C3DBevelProfile>();
    ar >> m_complexity;
    // Older records have no style flags, so these zeros stand and the text loads plain. The reads
    // must keep the order of the writes above.
    m_bold = 0;
    m_italic = 0;
    if (m_version >= kFirstStyleVersion)
        ar >> m_bold >> m_italic;
    if (m_version >= kFirstFaceNameVersion)
        ar >> m_faceName;
    // The profile is a new object whose node is not in any earlier graph, so all the nodes are
    // made again.
    m_built = 0;
    BuildNodes();
}
