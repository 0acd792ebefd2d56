#include "cli/CliThumbnail.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <memory>
#include <ostream>

#include <unistd.h>

#include "cli/CCliArguments.h"
#include "cli/CCliSettings.h"
#include "cli/CliCommands.h"
#include "cli/CliHelp.h"
#include "cli/CliOptions.h"
#include "cli/CliPaths.h"
#include "cli/CliTranslations.h"
#include "cli/DocumentJson.h"
#include "document/COrviaDoc.h"
#include "document/DocumentPreview.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/CPictureRequest.h"
#include "scene/CPictureExport.h"
#include "scene/SceneLibrary.h"
#include "picture/PictureFormat.h"
#include "picture/PictureOps.h"
#include "picture/PictureWriter.h"

namespace OrviaCli {
namespace {

using CliTranslations::Tr;

constexpr char kCommand[] = "thumbnail";

// The stored preview, or null with the reason in `why`; `readable` is false when the head
// of the file was damaged (a file without a preview may still be a document whose scene can
// be drawn; opening it tells).
std::unique_ptr<C3DBitmap> ReadPreview(const std::string& path, bool& readable, std::string& why) {
    readable = false;
    try {
        std::unique_ptr<C3DBitmap> preview = DocumentPreview::ReadDocumentPreview(path);
        readable = true;
        if (!preview)
            why = Tr("%1 holds no preview picture (it is not an Orvia document, or none is stored)", {path});
        return preview;
    } catch (const std::exception& e) {
        why = Tr("%1: %2", {path, e.what()});
        return nullptr;
    }
}

// The scene of the document drawn at `side` pixels on its longer side, as its preview is
// drawn when it is saved; false with the reason.
bool RenderScene(const std::string& path, int side, CPicture& picture, std::string& why) {
    if (!InitSceneLibrary()) {
        why = Tr("offscreen rendering is not available to draw the scene");
        return false;
    }
    COrviaDoc doc(std::make_unique<CCliSettings>());
    const CDocumentResult opened = doc.OnOpenDocument(path);
    if (!opened) {
        why = opened.message;
        return false;
    }
    DocumentJson::ApplyExtentProportions(doc);
    const float aspect = doc.GetScene().GetAspectRatio();
    const CThumbnailSize size =
        aspect > 0 && std::isfinite(aspect)
            ? FitThumbnail(int(std::lround(aspect * kMaxThumbnailSide)), kMaxThumbnailSide, side)
            : CThumbnailSize{side, side};
    C3DBitmap drawn(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    const CPictureRequest request =
        CPictureRequest::Picture(size.width, size.height, false, COrviaDoc::kPreviewPasses);
    if (doc.GetScene().ExportPicture(request, CPictureTarget::Bitmap(drawn)) != CPictureExport::kSaved ||
        !drawn.IsLoaded()) {
        why = doc.GetScene().LastPictureError();
        return false;
    }
    picture = drawn.Picture();
    return true;
}

// A reason on one line, for the one line of the message.
std::string OneLineReason(std::string reason) {
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason.empty() ? Tr("the scene cannot be drawn") : Tr("the scene cannot be drawn: %1", {reason});
}

}  // namespace

// Rounds the shorter side to the nearest pixel: 400 x 300 into 128 gives 128 x 96. A 1000 x 1
// strip would round to 0 and is raised to 1. Both inputs must be positive, since the longer one is
// the divisor.
CThumbnailSize FitThumbnail(int width, int height, int side) {
    if (width >= height)
        return {side, std::max(1, int(std::lround(double(height) * side / width)))};
    return {std::max(1, int(std::lround(double(width) * side / height))), side};
}

int Thumbnail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        out << CliHelp::ForCommand(kCommand);
        return kExitSuccess;
    }
    const auto failed = [&](int status, const std::string& message) {
        err << "orvia-cli " << kCommand << ": " << message << "\n";
        if (status == kExitBadInput)
            err << Tr("Try 'orvia-cli %1 --help'.", {kCommand}) << "\n";
        return status;
    };
    std::string inPath, outPath;
    int side = kDefaultThumbnailSide;
    try {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For(kCommand));
        outPath = a.OutputAfter(1, Tr("the document file and the picture file (FILE.orv OUT.png)"));
        inPath = a.Positionals()[0];
        side = a.IntValue("--size", kDefaultThumbnailSide, 1, kMaxThumbnailSide);
        // The document is looked at before it is opened, which standard input does not allow.
        if (inPath == "-")
            throw CUsageError(Tr("thumbnail reads a named file, not - (standard input)"));
        if (CliPaths::SameFile(inPath, outPath))
            throw CUsageError(Tr("OUT.png is the document itself"));
    } catch (const CUsageError& e) {
        return failed(kExitBadInput, e.what());
    }
    // A document that cannot be read at all is an input error, as for every command; one
    // that is read but holds no preview is a failed thumbnail.
    // (Only looked at: opening a pipe nobody writes to would block.)
    std::error_code error;
    if (!std::filesystem::exists(inPath, error) || std::filesystem::is_directory(inPath, error) ||
        ::access(inPath.c_str(), R_OK) != 0)
        return failed(kExitBadInput, Tr("cannot read %1", {inPath}));

    // The stored preview when it is at least as large as asked: quick, and no GL. Otherwise
    // (none stored, or a larger thumbnail asked) the scene is drawn at the size asked; when
    // that cannot be done, a smaller preview is enlarged rather than giving nothing.
    std::string why;
    bool readable = false;
    const std::unique_ptr<C3DBitmap> preview = ReadPreview(inPath, readable, why);
    const bool previewLarge = preview && std::max(preview->Width(), preview->Height()) >= side;
    if (!readable)
        return failed(kExitFailed, why);
    try {
        CPicture picture;
        std::string renderWhy;
        if (previewLarge || !RenderScene(inPath, side, picture, renderWhy)) {
            if (!preview)
                return failed(kExitFailed, why + "; " + OneLineReason(renderWhy));
            picture = preview->Picture();
            const CThumbnailSize size = FitThumbnail(picture.width, picture.height, side);
            if (!PictureOps::Resize(picture, size.width, size.height, &why))
                return failed(kExitFailed, Tr("cannot scale the preview picture: %1", {why}));
        }
        if (outPath == "-") {
            std::vector<uint8_t> png;
            if (!PictureWriter::Encode(EPictureFormat::kPng, picture, 24, PictureWriter::kDefaultDpi, png, &why))
                return failed(kExitFailed, Tr("cannot write standard output: %1", {why}));
            WriteStandardOutput(png, out);
        } else if (!PictureWriter::Save(outPath, EPictureFormat::kPng, picture, 24, PictureWriter::kDefaultDpi,
                                        &why)) {
            return failed(kExitFailed, Tr("cannot write %1: %2", {outPath, why}));
        }
    } catch (const std::exception& e) {
        return failed(kExitFailed, e.what());
    }
    return kExitSuccess;
}

}  // namespace OrviaCli
