#pragma once
// The "Create a wizard" command's logic, window-free: the checks, the preview picture, the
// naming of the text objects and the template's path. Its two dialogs (the description and
// the questions) live in the user interface and call these steps in order:
//   1 CheckCanAuthor   2 BeginTemplate (preview, scene file name)   3 the description
//   4 NameTextObjects  5 the questions (TextObjectEntries, JoinTargets)
//   6 SaveToFile(TemplatePathFor(document path))   7 message 2978 when texts were renamed
//
// Text objects are named "OBJECT_%d" with their position in the scene's object list
// (counting every object from 0), so the template's questions can find them; the document
// must then be saved again for the names to reach its file.

#include <memory>
#include <string>
#include <vector>

class C3DScene;
class COrviaDoc;
class CWizardDescriptor;

namespace WizardAuthoring {

inline constexpr int kPreviewLongSide = 150;  // pixels
inline constexpr int kPreviewPasses = 4;
inline constexpr char kObjectNameFormat[] = "OBJECT_%d";
inline constexpr char kTemplateExtension[] = "3DW";

struct CPreviewSize {
    int width;
    int height;
};

// 150 x truncate(150 / a) when the aspect ratio a (width / height) is above 1, else
// truncate(a x 150) x 150; at least one pixel a side.
CPreviewSize PreviewSize(float aspectRatio);

// 0 when the document may become a template; else the message to show (2974: it has
// unsaved changes, or it was never saved and so has no file the template could name).
int CheckCanAuthor(const COrviaDoc& doc);

// A new descriptor with the scene's preview (rendered at final quality) and the document's
// file name as its scene file name.
std::unique_ptr<CWizardDescriptor> BeginTemplate(COrviaDoc& doc);

// Names every text object after its list position; true when the scene holds any text.
bool NameTextObjects(C3DScene& scene);

// The questions dialog's list: one entry per text object, in scene order.
struct CTextObjectEntry {
    std::string text;  // shown
    std::string name;  // carried
};
std::vector<CTextObjectEntry> TextObjectEntries(const C3DScene& scene);

// The names joined with "," and nothing after the last.
std::string JoinTargets(const std::vector<std::string>& names);

// The document's path with its extension replaced by "3DW" (Sign.orv gives Sign.3DW).
std::string TemplatePathFor(const std::string& documentPath);

}  // namespace WizardAuthoring
