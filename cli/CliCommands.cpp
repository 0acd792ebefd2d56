#include "cli/CliCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/CCliArguments.h"
#include "cli/CCliSettings.h"
#include "cli/CSceneBuilder.h"
#include "cli/CliHelp.h"
#include "cli/DocumentJson.h"
#include "cli/JsonText.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "document/COrviaSrvrItem.h"
#include "document/CStorageException.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DBitmap.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "scene/PictureFormat.h"
#include "scene/PictureWriter.h"
#include "scene/SceneExportSource.h"

namespace OrviaCli {
namespace {

constexpr int kExportFailedId = 190;   // "Cannot Export File"
constexpr int kExportDoneId = 191;     // "File Exported Correctly"
constexpr int kMaxExportSide = 3000;   // the export dialog's range
constexpr int kDefaultTitleSide = 600;
constexpr int kMaxTextStep = 1000;     // depth and bevel depth of a title, in steps
constexpr int kMaxResolution = 2400;   // dots per inch for render
constexpr size_t kMaxJsonFileBytes = size_t(64) << 20;
constexpr const char* kDefaultFont = "Arial";

// A failure with its exit status; the message is printed as "orvia-cli COMMAND: message".
struct CCommandError {
    int status;
    std::string message;
};

[[noreturn]] void Failed(int status, std::string message) { throw CCommandError{status, std::move(message)}; }

// Document messages may hold line breaks; a command-line message is one line.
std::string OneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower((unsigned char)c));
    return s;
}

std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return Lower(path.substr(dot + 1));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::optional<EPictureFormat> FormatNamed(const std::string& name) {
    static const std::pair<const char*, EPictureFormat> kNames[] = {
        {"bmp", EPictureFormat::kBmp}, {"gif", EPictureFormat::kGif},  {"jpg", EPictureFormat::kJpg},
        {"jpeg", EPictureFormat::kJpg}, {"pcx", EPictureFormat::kPcx}, {"tga", EPictureFormat::kTga},
        {"tif", EPictureFormat::kTif},  {"tiff", EPictureFormat::kTif}, {"wmf", EPictureFormat::kWmf},
        {"png", EPictureFormat::kPng},
    };
    for (const auto& [n, f] : kNames)
        if (name == n)
            return f;
    return std::nullopt;
}

std::unique_ptr<COrviaDoc> NewDocument() {
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
    const CDocumentResult made = doc->OnNewDocument();
    if (!made)
        Failed(kExitFailed, OneLine(made.message));
    DocumentJson::ApplyExtentProportions(*doc);
    return doc;
}

std::unique_ptr<COrviaDoc> OpenDocument(const std::string& path) {
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
    const CDocumentResult opened = doc->OnOpenDocument(path);
    if (!opened)
        Failed(kExitBadInput, OneLine(opened.message));
    DocumentJson::ApplyExtentProportions(*doc);
    return doc;
}

void SaveDocument(COrviaDoc& doc, const std::string& path) {
    const CDocumentResult saved = doc.OnSaveDocument(path);
    if (!saved)
        Failed(kExitFailed, OneLine(saved.message));
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Failed(kExitBadInput, "cannot read " + path);
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        if (text.size() > kMaxJsonFileBytes)
            Failed(kExitBadInput, path + " is larger than " + std::to_string(kMaxJsonFileBytes) + " bytes");
    }
    if (in.bad())
        Failed(kExitBadInput, "cannot read " + path);
    return text;
}

C3DColour ColourOption(const CCliArguments& a, const std::string& name) {
    const CRgbBytes rgb = ParseHexColour(name, *a.Value(name));
    return C3DColour(float(rgb.r) / 255.0f, float(rgb.g) / 255.0f, float(rgb.b) / 255.0f);
}

// The "File Exported Correctly" / "Cannot Export File" report of the Export command.
void ReportExport(int status, const std::string& path, const std::string& why, std::ostream& err) {
    if (status < CPictureExport::kSaved) {
        std::string message = std::string(StringTable::Load(kExportFailedId)) + ": " + path;
        if (!why.empty())
            message += ": " + why;
        Failed(kExitFailed, message);
    }
    err << StringTable::Load(kExportDoneId) << "\n";
}

// Runs one command body, turning its failures into a message and a status.
template <class Body>
int Guarded(const char* command, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Body&& body) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << CliHelp::ForCommand(command);
        return kExitSuccess;
    }
    try {
        body();
        return kExitSuccess;
    } catch (const CUsageError& e) {
        err << "orvia-cli " << command << ": " << e.what() << "\nTry 'orvia-cli " << command << " --help'.\n";
        return kExitBadInput;
    } catch (const CCommandError& e) {
        err << "orvia-cli " << command << ": " << e.message << "\n";
        return e.status;
    } catch (const std::bad_alloc&) {
        err << "orvia-cli " << command << ": not enough memory\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        err << "orvia-cli " << command << ": " << e.what() << "\n";
        return kExitFailed;
    }
}

// --- export

EColourDepth DepthNamed(const std::string& name) {
    static const std::pair<const char*, EColourDepth> kDepths[] = {
        {"16c", EColourDepth::k16Colour}, {"256c", EColourDepth::k256Colour}, {"256g", EColourDepth::k256Grey},
        {"16", EColourDepth::k16Bit},     {"24", EColourDepth::k24Bit},       {"32", EColourDepth::k32Bit},
    };
    for (const auto& [n, d] : kDepths)
        if (name == n)
            return d;
    return EColourDepth::k256Colour;
}

EPictureFormat OutputFormat(const CCliArguments& a, const std::string& out) {
    if (a.Has("--format"))
        return *FormatNamed(*a.Choice("--format", {"bmp", "gif", "jpg", "pcx", "tga", "tif", "wmf", "png"}));
    const std::optional<EPictureFormat> f = FormatNamed(ExtensionOf(out));
    if (!f)
        throw CUsageError("cannot tell the picture format from \"" + out + "\"; give --format");
    return *f;
}

// Saves a picture rendered with one plain pass, which the export pipeline does not offer
// outside its transparency option.
int SavePlainPicture(COrviaDoc& doc, EPictureFormat format, int width, int height, const std::string& path,
                     int bits, std::string& why) {
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    if (doc.GetScene().RenderPicture(bitmap, width, height, true, 1) < CPictureExport::kSaved) {
        why = doc.GetRenderer().GetExporter().LastError();
        return CPictureExport::kFailed;
    }
    return PictureWriter::Save(path, format, bitmap.Picture(), bits, PictureWriter::kDefaultDpi, &why)
               ? CPictureExport::kSaved
               : CPictureExport::kFailed;
}

}  // namespace

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("dump", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, {{"--compact", false}});
        a.RequirePositionals(1, "the document file (FILE.orv)");
        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0]);
        out << FormatJson(DocumentJson::DocumentToJson(*doc), !a.Has("--compact"));
        if (a.Has("--compact"))
            out << "\n";
    });
}

int DumpBytes(const uint8_t* data, size_t size, std::string& json, std::string& message) {
    std::vector<uint8_t> contents;
    try {
        contents = CCompoundFile::ReadStreamFromMemory(data, size, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException& e) {
        message = e.what();
        return kExitBadInput;
    }
    COrviaDoc doc(std::make_unique<CCliSettings>());
    const CDocumentResult read = doc.ReadContents(contents.data(), contents.size());
    if (!read) {
        message = OneLine(read.message);
        return kExitBadInput;
    }
    json = FormatJson(DocumentJson::DocumentToJson(doc));
    return kExitSuccess;
}

int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("build", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, {{"-o", true}});
        a.RequirePositionals(1, "the scene file (SCENE.json)");
        if (!a.Has("-o"))
            throw CUsageError("missing -o OUT.orv");
        const std::string& source = a.Positionals()[0];
        CJsonValue json;
        try {
            json = ParseJson(ReadTextFile(source));
        } catch (const CJsonError& e) {
            Failed(kExitBadInput, source + ": " + e.what());
        }
        std::unique_ptr<COrviaDoc> doc = NewDocument();
        try {
            DocumentJson::BuildDocument(json, *doc, FolderOf(source));
        } catch (const CBuildError& e) {
            Failed(kExitBadInput, source + ": " + e.what());
        }
        SaveDocument(*doc, *a.Value("-o"));
    });
}

int Title(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("title", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(
            args, {{"-o", true}, {"--font", true}, {"--bold", false}, {"--italic", false}, {"--bevel", true},
                   {"--depth", true}, {"--bevel-depth", true}, {"--colour", true}, {"--backdrop", true},
                   {"--width", true}, {"--height", true}, {"--passes", true}, {"--transparent", false}});
        a.RequirePositionals(1, "the text");
        if (!a.Has("-o"))
            throw CUsageError("missing -o OUT");
        std::string text = a.Positionals()[0];
        if (text.empty())
            throw CUsageError("the text is empty");
        std::replace(text.begin(), text.end(), '\n', '\r');  // lines, as the Text panel makes them
        const std::string outPath = *a.Value("-o");
        const bool document = ExtensionOf(outPath) == "orv";
        std::optional<EPictureFormat> format;
        if (!document && !(format = FormatNamed(ExtensionOf(outPath))))
            throw CUsageError("OUT must end in .orv or a picture extension, not \"" + outPath + "\"");
        const int width = a.IntValue("--width", kDefaultTitleSide, 1, kMaxExportSide);
        const int height = a.IntValue("--height", kDefaultTitleSide, 1, kMaxExportSide);
        const int passes = a.Has("--passes") ? std::stoi(*a.Choice("--passes", {"1", "4"})) : 4;
        const int bevel = a.IntValue("--bevel", -1, 0, C3DBevelProfile::kBevelTypeCount - 1);
        const int depth = a.IntValue("--depth", -1, 0, kMaxTextStep);
        const int bevelDepth = a.IntValue("--bevel-depth", -1, 0, kMaxTextStep);
        const std::optional<C3DColour> colour =
            a.Has("--colour") ? std::optional<C3DColour>(ColourOption(a, "--colour")) : std::nullopt;
        const std::optional<C3DColour> backdrop =
            a.Has("--backdrop") ? std::optional<C3DColour>(ColourOption(a, "--backdrop")) : std::nullopt;

        std::unique_ptr<COrviaDoc> doc = NewDocument();
        if (a.Has("--width") || a.Has("--height")) {
            // The scene takes the picture's proportions, as Scene Setup gives them.
            doc->SetExtent({3000, std::max(1, int(std::lround(3000.0 * height / width)))});
            DocumentJson::ApplyExtentProportions(*doc);
        }
        auto* title = static_cast<C3DText*>(doc->AddText(text, a.Value("--font").value_or(kDefaultFont), 0, 0, false));
        if (a.Has("--bold"))
            title->SetBold(1);
        if (a.Has("--italic"))
            title->SetItalic(1);
        if (depth >= 0)
            title->SetDepth(depth);
        if (bevelDepth >= 0)
            title->SetBevelDepth(bevelDepth);
        if (bevel >= 0) {
            // The Bevel panel's type buttons: the type, then the bevel depth it remembers.
            title->SetBevelType(bevel);
            title->SetBevelDepth(title->GetBevelDepth());
        }
        if (colour)
            doc->ChangeColour(*colour);  // the Color panel's Apply on the selected text
        if (backdrop)
            doc->GetScene().SetBackgroundColour(*backdrop);
        if (document) {
            SaveDocument(*doc, outPath);
            return;
        }
        const int bits = PictureFormats::DepthBits(PictureFormats::ForcedDepth(*format, EColourDepth::k24Bit));
        std::string why;
        int status;
        if (passes == 1 && !a.Has("--transparent")) {
            status = SavePlainPicture(*doc, *format, width, height, outPath, bits, why);
        } else {
            CPictureExport& exporter = doc->GetRenderer().GetExporter();
            if (a.Has("--transparent"))
                exporter.SetExportTransparency(true, passes == 4);
            status = ExportPicture(MakeExportSource(doc->GetScene(), doc->GetRenderer()), exporter, *format, width,
                                   height, outPath, bits, true, false);
            why = exporter.LastError();
        }
        ReportExport(status, outPath, why, err);
    });
}

int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("export", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(
            args, {{"--width", true}, {"--height", true}, {"--format", true}, {"--depth", true}, {"--palette", true},
                   {"--transparent", false}, {"--aa-background", false}, {"--no-keep-aspect", false}});
        a.RequirePositionals(2, "the document file and the picture file (FILE.orv OUT)");
        if (!a.Has("--width") || !a.Has("--height"))
            throw CUsageError("give the picture's size with --width W --height H");
        const int width = a.IntValue("--width", 0, 1, kMaxExportSide);
        const int height = a.IntValue("--height", 0, 1, kMaxExportSide);
        const std::string& outPath = a.Positionals()[1];
        const EPictureFormat format = OutputFormat(a, outPath);
        const EColourDepth asked =
            DepthNamed(a.Choice("--depth", {"16c", "256c", "256g", "16", "24", "32"}).value_or("256c"));
        const bool webSafe = a.Choice("--palette", {"optimized", "websafe"}).value_or("optimized") == "websafe";
        if (a.Has("--aa-background") && !a.Has("--transparent"))
            throw CUsageError("--aa-background goes with --transparent");

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0]);
        // The file type's depth rule, as the Export dialog forces its depth buttons.
        const EColourDepth depth = PictureFormats::ForcedDepth(format, asked);
        CPictureExport& exporter = doc->GetRenderer().GetExporter();
        if (a.Has("--transparent"))
            exporter.SetExportTransparency(true, a.Has("--aa-background"));
        exporter.SetWebSafePalette(webSafe);
        const int status = ExportPicture(MakeExportSource(doc->GetScene(), doc->GetRenderer()), exporter, format,
                                         width, height, outPath, PictureFormats::DepthBits(depth),
                                         !a.Has("--no-keep-aspect"), depth == EColourDepth::k256Grey);
        ReportExport(status, outPath, exporter.LastError(), err);
    });
}

int Render(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("render", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, {{"--resolution", true}, {"--antialias", true}});
        a.RequirePositionals(2, "the document file and the picture file (FILE.orv OUT.png)");
        const std::string& outPath = a.Positionals()[1];
        const std::optional<EPictureFormat> format = FormatNamed(ExtensionOf(outPath));
        if (!format)
            throw CUsageError("cannot tell the picture format from \"" + outPath + "\"");
        const int resolutionOption = a.IntValue("--resolution", 0, 1, kMaxResolution);
        const std::optional<std::string> antialias = a.Choice("--antialias", {"1", "4"});

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0]);
        COrviaSrvrItem item(*doc);
        COrviaSrvrItem::CDrawRequest request = item.DocumentDrawRequest();
        if (resolutionOption > 0)
            request.resolution = resolutionOption;
        if (antialias)
            request.passes = std::stoi(*antialias);
        C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        std::string drawn;
        if (!item.OnDraw(bitmap, request, &drawn))
            Failed(kExitFailed, drawn);
        std::string why;
        if (!PictureWriter::Save(outPath, *format, bitmap.Picture(), 24, request.resolution, &why))
            Failed(kExitFailed, "cannot write " + outPath + ": " + why);
    });
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << CliHelp::Overview();
        return kExitBadInput;
    }
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        out << (rest.empty() ? std::string(CliHelp::Overview()) : CliHelp::ForCommand(rest[0]));
        return kExitSuccess;
    }
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    static const std::pair<const char*, Command> kCommands[] = {
        {"dump", Dump}, {"build", Build}, {"title", Title}, {"export", Export}, {"render", Render},
    };
    for (const auto& [name, run] : kCommands)
        if (command == name)
            return run(rest, out, err);
    err << "orvia-cli: unknown command \"" << command << "\"\nTry 'orvia-cli --help'.\n";
    return kExitBadInput;
}

}  // namespace OrviaCli
