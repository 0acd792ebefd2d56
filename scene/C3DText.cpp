/*
 * Turns a text, its font and its sizes into bevelled solid letters in the scene graph. Setters
 * store a value and go through RebuildGeometry, which gathers what the letters depend on into one
 * request and builds only when neither kept geometry was made for it. Until BuildNodes has run,
 * that step does nothing and the values just wait. Reading a record ends in BuildNodes, and draft
 * mode drops the bevel that SaveRenderState noted and RestoreRenderState puts back.
 */
#include "scene/C3DText.h"

#include <algorithm>
#include <cstdint>

#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoSeparator.h>

#include "base/CTextEncoding.h"
#include "resources/strings/SceneStringIds.h"
#include "resources/strings/StringTable.h"
#include "text/CFontLibrary.h"

namespace {
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr const char* kFallbackFontName = "Times New Roman";
constexpr float kMinExtent = 0.0001f;
constexpr float kFlatExtent = 0.05f;  // stands in for an extent too small to divide by

// The turn every inserted text starts with, so its sides show at once.
const C3DRotation kInsertRotation{C3DVec(-0.06705190f, -0.99759698f, -0.01741890f), 5.7736902f};

bool IsJustification(int j) {
    return j >= kJustifyLeft && j <= kJustifyCentre;
}

// A text that was never given a valid justification is laid out from the left, as the
// graph's own default had it.
int LayoutJustification(int j) {
    // Only the layout sees the substitute: a stored 7 is laid out as 1, but m_justification stays
    // 7 and Serialize writes it back.
    return IsJustification(j) ? j : kJustifyLeft;
}

// What any one geometry may hold of a damaged record's profile; the program's own have ten
// points at most.
constexpr size_t kMaxProfilePoints = 64;

// An inverted box has a negative extent, which also counts as flat. The ratios in FitTextToBox
// therefore stay positive and cannot mirror the text.
float Extent(float lo, float hi) {
    const float e = hi - lo;
    return e < kMinExtent ? kFlatExtent : e;
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DText, C3DSceneObject, 1)

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        // A, CR, LF, CR, LF, B gives three lines, the middle one empty. A, CR gives only A, and A,
        // LF, B gives the single line AB.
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
    return CFontLibrary::FamilyOf(fontName);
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

// The split lines and the kept geometries are not copied; BuildNodes makes them afresh for the
// copy through UpdateNodes.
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

std::unique_ptr<C3DText> C3DText::CreateForInsert(const std::string& text, const std::string& fontName) {
    auto object = std::make_unique<C3DText>();
    // Built first, since without nodes SetText and SetFont would make no letters for the centring
    // to measure. The centring in turn precedes the rotation.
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

std::unique_ptr<C3DBase> C3DText::Clone() const {
    return std::make_unique<C3DText>(*this);
}

void C3DText::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_profile->BuildNodes();
    m_fontNode = new SoFont;
    SoSeparator* root = RootNode();
    root->addChild(m_fontNode);
    root->addChild(m_profile->GetRootNode());
    m_shape.AppendTo(root);
    m_fontNode->size = kFontSize;
    root->renderCaching = SoSeparator::AUTO;
    // Raised before UpdateNodes, which returns at once while it is 0.
    m_built = 1;
    UpdateNodes();
}

void C3DText::UpdateNodes() {
    if (!m_built || !m_fontNode)
        return;
    C3DSceneObject::UpdateNodes();
    SplitIntoLines();
    m_fontNode->name.setValue(m_fontName.c_str());
    m_profile->UpdateNodes();
    RebuildGeometry();
}

void C3DText::SplitIntoLines() {
    m_lines.clear();
    for (const std::string& line : SplitTextLines(m_text))
        m_lines.push_back(DisplayUtf8(line));
    m_lineCount = int32_t(m_lines.size());
}

// The request is also the key of the kept geometries. Whatever alters the letters must be in it,
// or RebuildGeometry would take an outdated geometry for a match and leave it in the nodes.
CTextGeometryRequest C3DText::GeometryRequest() const {
    CTextGeometryRequest request;
    request.lines = m_lines;
    request.fontName = m_fontName;
    request.justification = LayoutJustification(m_justification);
    request.fontSize = kFontSize;
    request.complexityPercent = m_complexity;
    // The profile in its index list's order; an index of a damaged record that names no
    // point is passed over.
    const std::vector<C3DBevelProfile::Coord>& points = m_profile->GetPoints();
    for (int32_t index : m_profile->GetIndices()) {
        if (index < 0 || size_t(index) >= points.size() || request.profile.size() == kMaxProfilePoints)
            continue;
        request.profile.push_back({points[size_t(index)].x, points[size_t(index)].y});
    }
    return request;
}

void C3DText::RebuildGeometry() {
    if (!m_built || !m_shape.Root())
        return;
    CTextGeometryRequest request = GeometryRequest();
    if (m_shown.geometry && m_shown.request == request)
        return;
    // With A shown and B before it, a request for B swaps the two and finds B in place, so nothing
    // is built. A request for a new C also swaps, finds that B does not match and overwrites it,
    // leaving C shown and A kept. The geometry dropped is thus the one shown longer ago.
    std::swap(m_shown, m_previous);
    if (!m_shown.geometry || m_shown.request != request)
        m_shown = {request, std::make_shared<const CTextGeometry>(TextGeometry::Build(request))};
    m_shape.Show(*m_shown.geometry);
}

const CTextGeometry& C3DText::GetGeometry() const {
    static const CTextGeometry kNone;
    return m_shown.geometry ? *m_shown.geometry : kNone;
}

bool C3DText::CutToTextLimit(std::string& text) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each byte that is not a UTF-8 continuation byte starts a character.
        if ((uint8_t(text[i]) & 0xC0) != 0x80 && ++characters > kMaxTextCharacters) {
            // Here i is the first byte of the character past the limit, so no sequence is split:
            // 10,001 two-byte letters are cut at byte 20,000.
            text.resize(i);
            return true;
        }
    }
    return false;
}

void C3DText::SetText(const std::string& text) {
    m_text = text;
    CutToTextLimit(m_text);
    SplitIntoLines();
    RebuildGeometry();
}

void C3DText::SetFont(const std::string& fontName, const std::string& faceName) {
    m_fontName = fontName.empty() ? kFallbackFontName : fontName;
    m_faceName = faceName;
    if (m_fontNode)
        m_fontNode->name.setValue(m_fontName.c_str());
    RebuildGeometry();
}

void C3DText::SetComplexity(int percent) {
    C3DSceneObject::SetComplexity(percent);
    RebuildGeometry();
}

void C3DText::SetBold(int bold) {
    const int32_t on = bold ? 1 : 0;
    if (on == m_bold)
        return;
    m_bold = on;
    // The old style is taken off before the new one goes on: bold on for "Arial:Italic" goes
    // through "Arial" to "Arial:Bold Italic", as m_italic is still set.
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
    C3DBox before;
    GetBoundingBox(before);
    m_justification = justification;
    RebuildGeometry();
    C3DBox after;
    GetBoundingBox(after);
    // If realigning moved the centre from x = 2 to x = 5, the translation changes by 2 - 5 = -3.
    // The first box must be measured before the rebuild.
    SetTranslation(m_transform.translation + (before.Centre() - after.Centre()));
}

void C3DText::SetDepth(int depth) {
    m_depth = depth;
    m_profile->SetDepth(depth);
    RebuildGeometry();
}

void C3DText::SetBevelDepth(int bevelDepth) {
    m_bevelDepth = bevelDepth;
    m_profile->SetBevelDepth(bevelDepth);
    RebuildGeometry();
}

void C3DText::SetBevelType(int type) {
    // The type and both sizes reach the profile before the single rebuild, so no geometry is made
    // for a half-set profile.
    m_profile->SetBevelType(type);
    m_profile->SetDepth(m_depth);
    m_profile->SetBevelDepth(m_bevelDepth);
    RebuildGeometry();
}

void C3DText::FitTextToBox(const C3DBox& box) {
    C3DBox current;
    GetBoundingBox(current);
    // For a box 20 wide and 3 deep around a text 10 wide and 6 deep, x and y double and z halves.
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
    // This tests the saved type, not the current one, so SaveRenderState has to run first; with
    // the initial kNone the bevel would stay on.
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
    m_bold = 0;
    m_italic = 0;
    // A version 5 record holds the style flags but no face name, so m_faceName keeps the value it
    // had. Reading on regardless would take the bytes of whatever follows.
    if (m_version >= kFirstStyleVersion)
        ar >> m_bold >> m_italic;
    if (m_version >= kFirstFaceNameVersion)
        ar >> m_faceName;
    if (CutToTextLimit(m_text))
        ar.NoteLeftOut(StringTable::Format(SceneString::kTextCut, {std::to_string(kMaxTextCharacters)}));
    // With the flag down, UpdateNodes and RebuildGeometry stand still until BuildNodes has set up
    // nodes for the profile just read.
    m_built = 0;
    BuildNodes();
}
