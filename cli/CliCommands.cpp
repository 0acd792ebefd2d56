/*
 * Runs the commands of orvia-cli. Run takes the arguments, filters out --quiet, looks the command
 * up in a table and calls it with the rest. A command's body runs inside Guarded, where failures
 * travel as exceptions and become one message and an exit status. The bodies share an order: parse
 * and check the options, open or make the document, check its fonts where a picture or model is
 * drawn, then write the output. Pictures, JSON and summaries go to `out` and messages to `err`, so
 * output sent to standard output stays free of messages. The quiet flag is shared state that Run
 * sets before a command starts.
 */
#include "cli/CliCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CCliArguments.h"
#include "base/CSafeFileWriter.h"
#include "cli/CCliSettings.h"
#include "cli/CSceneBuilder.h"
#include "cli/CliHelp.h"
#include "cli/CliOptions.h"
#include "cli/CTerminalStream.h"
#include "cli/CliPaths.h"
#include "cli/CliThumbnail.h"
#include "cli/CliTranslations.h"
#include "cli/DocumentJson.h"
#include "cli/JsonText.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "document/COrviaSrvrItem.h"
#include "document/CStorageException.h"
#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "base/CTextEncoding.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "modelexport/ModelExport.h"
#include "picture/PictureFormat.h"
#include "picture/PictureWriter.h"
#include "picture/Mp4Animation.h"
#include "scene/SceneAnimation.h"
#include "text/FontCheck.h"

namespace OrviaCli {
namespace {

using CliTranslations::Tr;

// Run clears this before it reads the arguments, so a second run in the same process does not
// inherit it. It silences progress and success lines; warnings and errors are printed regardless.
bool g_quiet = false;  // this run's --quiet

// Also the upper bound for a side that SizeFor derives from the scene's proportions, not just for
// the sides given as options.
constexpr int kMaxExportSide = 3000;  // the export dialog's range
constexpr int kDefaultTitleSide = 600;
constexpr int kMaxTextStep = 1000;    // depth and bevel depth of a title, in steps
constexpr int kMaxResolution = 2400;  // dots per inch for render
constexpr int kMaxDpi = 65535;        // the largest resolution every format can record
// 64 MiB, that is 67108864 bytes. ReadTextFile applies it to a file and to standard input alike.
constexpr size_t kMaxJsonFileBytes = size_t(64) << 20;
constexpr const char* kDefaultFont = "Arial";
// A file name of "-" is standard input or standard output.
constexpr const char* kStandardStream = "-";

// Compares the whole path with "-", so "./-" still reaches a real file of that name.
bool IsStandardStream(const std::string& path) {
    return path == kStandardStream;
}
// How a file is named in messages.
std::string Named(const std::string& path) {
    // Says "standard output", so it fits the paths a command writes to. Messages about input spell
    // out "standard input" themselves.
    return IsStandardStream(path) ? Tr("standard output") : path;
}

// A failure with its exit status; the message is printed as "orvia-cli COMMAND: message".
struct CCommandError {
    // The type does not derive from std::exception, so a handler for that base inside a command
    // body cannot swallow it on its way to Guarded.
    int status;
    std::string message;
};

// Never returns, so callers need no return or else after it. The throw has to happen under
// Guarded, which holds the handler for this type.
[[noreturn]] void Failed(int status, std::string message) {
    throw CCommandError{status, std::move(message)};
}

// Document messages may hold line breaks; a command-line message is one line.
std::string OneLine(std::string s) {
    // Each break becomes one space, so "\r\n" turns into two. Scene texts need this too, because
    // Title separates their lines with '\r'.
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 127 can have as plain char.
std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower((unsigned char)c));
    return s;
}

// Lower-case suffix without its dot, or empty if there is none. A dot before the last slash
// belongs to a folder: "a.b/c" has its slash at 3 and its dot at 1, so the result is empty, while
// "dir/Title.ORV" gives "orv". "-" gives an empty suffix, too.
std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return Lower(path.substr(dot + 1));
}

// "scenes/a.json" gives "scenes" and a bare "a.json" gives an empty string. For "/a.json" the
// slash is at 0, and one character is kept so that the root stays "/" instead of becoming empty.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// Makes an empty document with settings of its own. The proportions are applied after
// OnNewDocument has set the document up; a caller that changes the extent later has to apply them
// again, as Title does.
std::unique_ptr<COrviaDoc> NewDocument() {
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
    const CDocumentResult made = doc->OnNewDocument();
    if (!made)
        Failed(kExitFailed, OneLine(made.message));
    DocumentJson::ApplyExtentProportions(*doc);
    return doc;
}

// Standard input, read to its end; more than `limit` bytes is refused.
std::vector<uint8_t> ReadStandardInput(size_t limit) {
    std::vector<uint8_t> bytes;
    char buffer[65536];
    // The last block is usually short: read() then reports failure although gcount() is above 0,
    // so the second test is what keeps those bytes. The loop ends when a read brings nothing.
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + std::cin.gcount());
        // Tested after each block, so an endless input is stopped at most one buffer (65536 bytes)
        // past the limit instead of filling memory.
        if (bytes.size() > limit)
            Failed(kExitBadInput, Tr("standard input holds more than %1 bytes", {std::to_string(limit)}));
    }
    // Reaching the end sets eof and fail but not bad, so this picks out a real read error from the
    // normal end of the loop.
    if (std::cin.bad())
        Failed(kExitBadInput, Tr("cannot read standard input"));
    return bytes;
}

// Opens a document by one of two routes. Standard input cannot be opened by path, so its bytes are
// read whole, the contents stream is taken out of the container and handed to ReadContents; a path
// goes to OnOpenDocument. Either way a failure ends the command with kExitBadInput.
std::unique_ptr<COrviaDoc> OpenDocument(const std::string& path, std::ostream& err) {
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
    if (IsStandardStream(path)) {
        const std::vector<uint8_t> file = ReadStandardInput(size_t(CCompoundFile::kMaxStreamBytes));
        std::vector<uint8_t> contents;
        try {
            contents =
                CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), CCompoundFile::kContentsStreamName);
        } catch (const CStorageException& e) {
            Failed(kExitBadInput, Tr("standard input: %1", {e.what()}));
        }
        const CDocumentResult read = doc->ReadContents(contents.data(), contents.size());
        if (!read)
            Failed(kExitBadInput, Tr("standard input: %1", {OneLine(read.message)}));
        // A warning means the document was read all the same, so the command goes on. It is
        // printed even with --quiet.
        if (!read.warning.empty())
            err << "orvia-cli: " << Tr("warning: standard input: %1", {OneLine(read.warning)}) << "\n";
    } else {
        const CDocumentResult opened = doc->OnOpenDocument(path);
        if (!opened)
            Failed(kExitBadInput, OneLine(opened.message));
        if (!opened.warning.empty())
            err << "orvia-cli: " << Tr("warning: %1: %2", {path, OneLine(opened.warning)}) << "\n";
    }
    // Done for both routes, before a caller asks the scene for its aspect ratio to work out a
    // picture size.
    DocumentJson::ApplyExtentProportions(*doc);
    return doc;
}

// Writes the document to a path or to standard output. It throws on failure, so a caller that gets
// control back has a written document.
void SaveDocument(COrviaDoc& doc, const std::string& path, std::ostream& out) {
    if (IsStandardStream(path)) {
        std::vector<uint8_t> file;
        try {
            // WriteContents runs inside this try as well, so its exceptions get the same message.
            // The container is complete in memory before the first byte goes out, so a failure
            // here leaves standard output untouched.
            file = CCompoundFile::WriteToMemory({{CCompoundFile::kContentsStreamName, doc.WriteContents()}});
        } catch (const std::exception& e) {
            Failed(kExitFailed, Tr("cannot write the document: %1", {e.what()}));
        }
        WriteStandardOutput(file, out);
        return;
    }
    const CDocumentResult saved = doc.OnSaveDocument(path);
    if (!saved)
        Failed(kExitFailed, OneLine(saved.message));
}

// Returns the bytes unchanged, with no conversion of line ends or encoding. Build hands the result
// to ParseJson.
std::string ReadTextFile(const std::string& path) {
    if (IsStandardStream(path)) {
        const std::vector<uint8_t> bytes = ReadStandardInput(kMaxJsonFileBytes);
        return std::string(bytes.begin(), bytes.end());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Failed(kExitBadInput, Tr("cannot read %1", {path}));
    std::string text;
    char buffer[65536];
    // The same loop as in ReadStandardInput: gcount() rescues the short last block, and the size
    // is checked block by block so that a huge file is refused early.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        if (text.size() > kMaxJsonFileBytes)
            Failed(kExitBadInput, Tr("%1 is larger than %2 bytes", {path, std::to_string(kMaxJsonFileBytes)}));
    }
    if (in.bad())
        Failed(kExitBadInput, Tr("cannot read %1", {path}));
    return text;
}

C3DColour ColourOption(const CCliArguments& a, const std::string& name) {
    const CRgbBytes rgb = ParseHexColour(name, *a.Value(name));
    return C3DColour(float(rgb.r) / 255.0f, float(rgb.g) / 255.0f, float(rgb.b) / 255.0f);
}

// The "File Exported Correctly" / "Cannot Export File" report of the Export command.
void ReportExport(EExportResult status, const std::string& path, const std::string& why, std::ostream& err) {
    // Statuses below kSaved are failures. Failed throws here, so the success line further down
    // cannot follow an error.
    if (status < CPictureExport::kSaved) {
        std::string message = std::string(StringTable::Load(ExportString::kCannotExport)) + ": " + Named(path);
        if (!why.empty())
            message += ": " + why;
        Failed(kExitFailed, message);
    }
    if (!g_quiet)
        err << StringTable::Load(ExportString::kExportedCorrectly) << "\n";
}

bool AsksForHelp(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--help") != args.end() ||
           std::find(args.begin(), args.end(), "-h") != args.end();
}

// Runs one command body, turning its failures into a message and a status.
template <class Body>
int Guarded(const char* command, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Body&& body) {
    // Looked at before the body parses anything, so help is shown even when required arguments are
    // missing or other options are wrong.
    if (AsksForHelp(args)) {
        out << CliHelp::ForCommand(command);
        return kExitSuccess;
    }
    try {
        // The body has no return value: coming back normally means success, and a failure has to
        // be thrown.
        body();
        return kExitSuccess;
    } catch (const CUsageError& e) {
        // A usage error is the one failure that also points to the command's help, since the
        // arguments themselves were at fault.
        err << "orvia-cli " << command << ": " << e.what() << "\n"
            << Tr("Try 'orvia-cli %1 --help'.", {command}) << "\n";
        return kExitBadInput;
    } catch (const CCommandError& e) {
        err << "orvia-cli " << command << ": " << e.message << "\n";
        return e.status;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before the
        // general one or this message would never be used.
        err << "orvia-cli " << command << ": " << Tr("not enough memory") << "\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        err << "orvia-cli " << command << ": " << e.what() << "\n";
        return kExitFailed;
    }
}

// --- export

EColourDepth DepthNamed(const std::string& name) {
    // "16c" and "16" are different depths: 16 palette colours against 16 bits per pixel. Export
    // offers the same six names to --depth; a name added there but not here would fall through to
    // 256 colours.
    static const std::pair<const char*, EColourDepth> kDepths[] = {
        {"16c", EColourDepth::k16Colour}, {"256c", EColourDepth::k256Colour}, {"256g", EColourDepth::k256Grey},
        {"16", EColourDepth::k16Bit},     {"24", EColourDepth::k24Bit},       {"32", EColourDepth::k32Bit},
    };
    for (const auto& [n, d] : kDepths)
        if (name == n)
            return d;
    return EColourDepth::k256Colour;
}

// What --format takes where a document may be written too: "orv", then the picture types.
std::vector<std::string> DocumentOrPictureTypes() {
    std::vector<std::string> types = {"orv"};
    for (const std::string& extension : PictureFormats::Extensions())
        types.push_back(extension);
    return types;
}

// --format wins over the suffix of `out`. Standard output depends on it, since "-" has no suffix
// to judge by.
EPictureFormat OutputFormat(const CCliArguments& a, const std::string& out) {
    if (a.Has("--format"))
        return *PictureFormats::FormatOfExtension(*a.Choice("--format", PictureFormats::Extensions()));
    const std::optional<EPictureFormat> f = PictureFormats::FormatOfExtension(ExtensionOf(out));
    if (!f)
        throw CUsageError(Tr("cannot tell the picture format from \"%1\"; give --format", {out}));
    return *f;
}

// Whether --transparent can be honoured for the type; a type written opaque is warned about
// and rendered as without the switch (smoothed), not cut out in one rough pass for nothing.
bool TransparencyKept(const CCliArguments& a, EPictureFormat format, const char* command, std::ostream& err) {
    // Without the switch the answer is false and nothing is printed. Callers set the alpha fields
    // of their request only when this returns true.
    if (!a.Has("--transparent"))
        return false;
    if (PictureFormats::KeepsTransparency(format))
        return true;
    std::string type = PictureFormats::Extension(format);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    err << "orvia-cli " << command << ": "
        << Tr("warning: %1 keeps no transparency; --transparent is ignored (PNG, TIFF and GIF keep it)", {type})
        << "\n";
    return false;
}

// Renders the picture into the file, or into standard output for "-".
EExportResult ExportTo(C3DScene& scene, const CPictureRequest& request, const std::string& path, std::ostream& out,
                       std::string& why) {
    // `why` is filled on failure and otherwise left as it was. A failed render is returned as a
    // status, not thrown, so the caller decides on the message.
    EExportResult status;
    if (IsStandardStream(path)) {
        // The picture is rendered into memory first and passed on once it is saved, so a failed
        // export leaves no partial picture on standard output.
        std::vector<uint8_t> bytes;
        status = scene.ExportPicture(request, CPictureTarget::Bytes(bytes));
        if (status == CPictureExport::kSaved)
            WriteStandardOutput(bytes, out);
    } else {
        status = scene.ExportPicture(request, CPictureTarget::File(path));
    }
    if (status < CPictureExport::kSaved)
        why = scene.LastPictureError();
    return status;
}

// OneLine is needed because a scene text may hold several lines, while a warning has to stay on
// one.
std::string Quote(const std::string& text) {
    return "\"" + OneLine(text) + "\"";
}

// "A", "B": the faces a warning names.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + Quote(name);
    return list;
}

// Every text of the scene in the faces it is drawn with: a warning for a face that is not
// there, for characters drawn by another face than the text's own and for characters no
// face can draw; a failure for a text of which no installed face can draw anything.
void CheckFonts(const C3DScene& scene, const char* command, std::ostream& err) {
    // Goes through the texts in scene order and skips other objects. The first text of which
    // nothing can be drawn ends the command, after the warnings for earlier texts have been
    // printed.
    for (const std::unique_ptr<C3DSceneObject>& object : scene.GetObjects()) {
        const auto* text = dynamic_cast<const C3DText*>(object.get());
        if (!text)
            continue;
        const std::string shown = DisplayUtf8(text->GetText());
        const CFontReport report = FontCheck::Check(text->GetFontName(), shown);
        if (report.nothingDrawn)
            Failed(kExitFailed, Tr("nothing of the text %1 can be drawn: no installed font has any of its characters",
                                   {Quote(shown)}));
        const std::string prefix = "orvia-cli " + std::string(command) + ": ";
        // This and the two tests below are independent, so one text can give three warnings. This
        // one names the family asked for; the others name the family really used, which differs
        // when the font was replaced.
        if (report.replaced)
            err << prefix
                << Tr("warning: the font %1 is not installed; %2 is drawn instead",
                      {Quote(report.family), Quote(report.usedFamily)})
                << "\n";
        if (!report.fallbackFamilies.empty())
            err << prefix
                << Tr("warning: %1 has no %2 of the text %3; they are drawn in %4",
                      {Quote(report.usedFamily), Quote(report.fallbackCharacters), Quote(shown),
                       QuotedList(report.fallbackFamilies)})
                << "\n";
        if (!report.missing.empty())
            err << prefix
                << Tr("warning: %1 cannot draw %2 of the text %3, nor can any other installed font; they are left "
                      "out",
                      {Quote(report.usedFamily), Quote(report.missing), Quote(shown)})
                << "\n";
    }
}

// Shared by Title and Export so that both take the same range, 1 to 65535, and the same default.
int DpiOption(const CCliArguments& a) {
    return a.IntValue("--dpi", CPictureRequest::kDefaultDpi, 1, kMaxDpi);
}

// The picture's size from --width and --height: one of them alone keeps the scene's
// proportions. Both with other proportions than the scene's are kept, and the picture is
// stretched to them unless the scene is framed for them (--no-keep-aspect), with a warning.
struct CPictureSize {
    int width = 0;
    int height = 0;
    // Only a hint for a warning: width and height already hold the size to write, whether or not
    // this is set.
    bool stretched = false;
};

// Works out the picture's size; aspectRatio is width divided by height. With a ratio of 1.5,
// --width 600 gives a height of 400 and --height 600 gives a width of 900. With neither option it
// is a usage error.
CPictureSize SizeFor(const CCliArguments& a, float aspectRatio) {
    const bool hasWidth = a.Has("--width");
    const bool hasHeight = a.Has("--height");
    if (!hasWidth && !hasHeight)
        throw CUsageError(Tr("give the picture's size with --width W, --height H or both"));
    CPictureSize size;
    // 0 stands for "not given" and lies outside the range a user may enter. A missing side is
    // replaced below, so 0 never leaves this method.
    size.width = a.IntValue("--width", 0, 1, kMaxExportSide);
    size.height = a.IntValue("--height", 0, 1, kMaxExportSide);
    // A ratio of zero, below zero, infinite or NaN cannot be divided by or multiplied with; a
    // missing side then copies the given one and the picture is square.
    const bool usable = std::isfinite(aspectRatio) && aspectRatio > 0.0f;
    // Clamps while the value is still a double: a ratio near zero can give a quotient far beyond
    // int, and converting that would be undefined.
    auto side = [](double v) { return int(std::clamp<double>(std::round(v), 1.0, double(kMaxExportSide))); };
    if (!hasHeight)
        size.height = usable ? side(size.width / double(aspectRatio)) : size.width;
    if (!hasWidth)
        size.width = usable ? side(size.height * double(aspectRatio)) : size.height;
    // One side alone follows the scene; rounding it leaves at most a pixel of stretch.
    const bool derived =
        hasWidth != hasHeight &&
        std::abs(ExportRules::RenderWidth(size.width, size.height, true, aspectRatio) - size.width) <= 1;
    // One given side is not enough to count as derived, because clamping can break the
    // proportions: --width 3000 at a ratio of 0.5 asks for a height of 6000 and gets 3000. The
    // one-pixel comparison above lets such a size through to this test, so it can still be
    // reported as stretched.
    size.stretched = !derived && usable && !a.Has("--no-keep-aspect") &&
                     ExportRules::RenderWidth(size.width, size.height, true, aspectRatio) != size.width;
    return size;
}

}  // namespace

// Gives code outside this file the flag to read but not to change. The value belongs to the run in
// progress.
bool IsQuiet() {
    return g_quiet;
}

// Flushes before testing the stream, since a full disk or closed output may show only when the
// buffer is written. Failure is thrown, so this has to be called from a body running under
// Guarded.
void WriteStandardOutput(const std::vector<uint8_t>& bytes, std::ostream& out) {
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (!out)
        Failed(kExitFailed, Tr("cannot write to standard output"));
}

// A plain function through which commands in other files reach Guarded, which is a template in the
// unnamed namespace here.
int RunCommandBody(const char* command, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::function<void()>& body) {
    return Guarded(command, args, out, err, body);
}

// Lets code outside this file raise CCommandError, whose type it cannot name. Call it within a
// body given to RunCommandBody; Run itself has no handler for the exception.
void Fail(int status, std::string message) {
    Failed(status, std::move(message));
}

// Writes a document as JSON, to standard output unless -o names a file.
int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("dump", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("dump"));
        a.RequirePositionals(1, Tr("the document file (FILE.orv)"));
        const std::string outPath = a.Value("-o").value_or(kStandardStream);
        // Checked before the document is opened, since writing the JSON to the same file would
        // replace the document with its own dump.
        if (CliPaths::SameFile(a.Positionals()[0], outPath))
            throw CUsageError(Tr("OUT is the document itself"));
        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0], err);
        // The compact form gets its line end added by hand just below; the indented form is
        // written as FormatJson returns it.
        std::string json = FormatJson(DocumentJson::DocumentToJson(*doc), !a.Has("--compact"));
        if (a.Has("--compact"))
            json += "\n";
        if (IsStandardStream(outPath)) {
            WriteStandardOutput(std::vector<uint8_t>(json.begin(), json.end()), out);
            return;
        }
        std::string why;
        if (!CSafeFileWriter::WriteFile(outPath, json.data(), json.size(), &why))
            Failed(kExitFailed, Tr("cannot write %1: %2", {outPath, why}));
    });
}

// Dump for a document already in memory, without streams or argument parsing. `json` is set on
// success and `message` on the failures handled here. It does not run under Guarded, so exceptions
// other than CStorageException go on to the caller.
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

// Turns a JSON scene file into a document. Parsing and building both finish before SaveDocument is
// called, so a faulty scene leaves an existing OUT as it was.
int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("build", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("build"));
        a.RequirePositionals(1, Tr("the scene file (SCENE.json)"));
        if (!a.Has("-o"))
            throw CUsageError(Tr("missing -o OUT.orv"));
        const std::string& source = a.Positionals()[0];
        if (CliPaths::SameFile(source, *a.Value("-o")))
            throw CUsageError(Tr("OUT.orv is the scene file itself"));
        CJsonValue json;
        try {
            // ReadTextFile reports an unreadable or oversized file with CCommandError, which
            // passes the handler below and keeps its own message. CJsonError is left for text that
            // was read but does not parse.
            json = ParseJson(ReadTextFile(source));
        } catch (const CJsonError& e) {
            Failed(kExitBadInput, source + ": " + e.what());
        }
        std::unique_ptr<COrviaDoc> doc = NewDocument();
        try {
            // The folder of the scene file goes along as the base for the build. It is empty for a
            // bare file name and for standard input.
            DocumentJson::BuildDocument(json, *doc, FolderOf(source));
        } catch (const CBuildError& e) {
            Failed(kExitBadInput, source + ": " + e.what());
        }
        SaveDocument(*doc, *a.Value("-o"), out);
    });
}

// Makes a document with a single text from the options, then saves it as a document or renders it
// as a picture, depending on the output type.
int Title(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("title", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("title"));
        a.RequirePositionals(1, Tr("the text"));
        if (!a.Has("-o"))
            throw CUsageError(Tr("missing -o OUT"));
        std::string text = a.Positionals()[0];
        if (text.empty())
            throw CUsageError(Tr("the text is empty"));
        std::replace(text.begin(), text.end(), '\n', '\r');  // lines, as the Text panel makes them
        const std::string outPath = *a.Value("-o");
        // The suffix counts only without --format. Writing to "-" therefore needs --format, which
        // may be "orv" here as well as a picture type.
        const std::string type =
            a.Has("--format") ? *a.Choice("--format", DocumentOrPictureTypes()) : ExtensionOf(outPath);
        const bool document = type == "orv";
        std::optional<EPictureFormat> format;
        // The assignment inside the condition is intended: `format` is looked up for picture types
        // only. It stays empty for a document, which returns before the first *format below.
        if (!document && !(format = PictureFormats::FormatOfExtension(type)))
            throw CUsageError(
                Tr("OUT must end in .orv or a picture extension, not \"%1\"; or give --format", {outPath}));
        const int width = a.IntValue("--width", kDefaultTitleSide, 1, kMaxExportSide);
        const int height = a.IntValue("--height", kDefaultTitleSide, 1, kMaxExportSide);
        const int passes = a.Has("--passes") ? std::stoi(*a.Choice("--passes", {"1", "4"})) : 4;
        // -1 marks an option that was not given. It lies outside the allowed range, so an explicit
        // 0 is still applied further down, while a missing option leaves the text's own default.
        const int bevel = a.IntValue("--bevel", -1, 0, C3DBevelProfile::kBevelTypeCount - 1);
        const int depth = a.IntValue("--depth", -1, 0, kMaxTextStep);
        const int bevelDepth = a.IntValue("--bevel-depth", -1, 0, kMaxTextStep);
        const int dpi = DpiOption(a);
        const std::optional<C3DColour> colour =
            a.Has("--colour") ? std::optional<C3DColour>(ColourOption(a, "--colour")) : std::nullopt;
        const std::optional<C3DColour> backdrop =
            a.Has("--backdrop") ? std::optional<C3DColour>(ColourOption(a, "--backdrop")) : std::nullopt;

        std::unique_ptr<COrviaDoc> doc = NewDocument();
        // The extent is 3000 units wide and its height follows the picture: 800 x 600 gives 3000.0
        // * 600 / 800 = 2250. With one option given, the other side is the default of 600, so
        // --width 1200 gives 1500. The lower bound of 1 keeps a very flat picture from getting no
        // height.
        if (a.Has("--width") || a.Has("--height")) {
            // The scene takes the picture's proportions, as Scene Setup gives them.
            doc->SetExtent({3000, std::max(1, int(std::lround(3000.0 * height / width)))});
            // NewDocument applied the proportions of the former extent, so they have to be applied
            // again for the new one.
            DocumentJson::ApplyExtentProportions(*doc);
        }
        {
            // The title and its looks are one edit, as the panels would make them.
            const CDocumentEdit edit = doc->Edit();
            auto* title =
                static_cast<C3DText*>(doc->AddText(text, a.Value("--font").value_or(kDefaultFont), 0, 0, false));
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
            if (backdrop) {
                // The backdrop is set on the scene directly and not through a call on the
                // document, so the edit is told of the change by hand.
                doc->GetScene().SetBackgroundColour(*backdrop);
                edit.MarkChanged();
            }
        }
        // Before either kind of output, so a text that no installed font can draw ends the command
        // with nothing written.
        CheckFonts(doc->GetScene(), "title", err);
        if (document) {
            SaveDocument(*doc, outPath, out);
            return;
        }
        // The file type's rule makes GIF 256 colours.
        CPictureRequest request = CPictureRequest::File(*format, width, height, EColourDepth::k24Bit, true);
        request.passes = passes;
        request.dpi = dpi;
        if (TransparencyKept(a, *format, "title", err)) {
            request.transparency = ETransparency::kAlpha;
            // True for 4 passes and false for 1, where there is no smoothing to blend. Export
            // leaves this choice to --aa-background instead.
            request.antiAliasToBackground = passes > 1;
        }
        std::string why;
        const EExportResult status = ExportTo(doc->GetScene(), request, outPath, out, why);
        ReportExport(status, outPath, why, err);
    });
}

// Renders a document into a picture file. What can be judged from the arguments alone is refused
// before the document is opened, because reading it may take long or use up standard input.
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("export", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("export"));
        const std::string outPath = a.OutputAfter(1, Tr("the document file and the picture file (FILE.orv OUT)"));
        if (!a.Has("--width") && !a.Has("--height"))
            throw CUsageError(Tr("give the picture's size with --width W, --height H or both"));
        // The results are dropped on purpose: these calls are made for their range check, and
        // SizeFor reads the values again once the scene's ratio is known.
        a.IntValue("--width", 0, 1, kMaxExportSide);  // refused before the document is read
        a.IntValue("--height", 0, 1, kMaxExportSide);
        const std::optional<std::string> passes = a.Choice("--passes", {"1", "4"});
        if (a.Has("--passes") && !passes)
            throw CUsageError(Tr("--passes takes 1 or 4"));
        if (CliPaths::SameFile(a.Positionals()[0], outPath))
            throw CUsageError(Tr("OUT is the document itself"));
        const EPictureFormat format = OutputFormat(a, outPath);
        // Without --depth, true colour, as title writes it (the type's rule: GIF 256 colours).
        const EColourDepth depth =
            DepthNamed(a.Choice("--depth", {"16c", "256c", "256g", "16", "24", "32"}).value_or("24"));
        const bool webSafe = a.Choice("--palette", {"optimized", "websafe"}).value_or("optimized") == "websafe";
        // The switch only takes effect in the transparent branch below, so on its own it is
        // refused instead of being silently ignored.
        if (a.Has("--aa-background") && !a.Has("--transparent"))
            throw CUsageError(Tr("--aa-background goes with --transparent"));
        const int dpi = DpiOption(a);

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0], err);
        const float aspect = doc->GetScene().GetAspectRatio();
        const CPictureSize size = SizeFor(a, aspect);
        // A warning and no more: the picture is still written at exactly the size asked for.
        if (size.stretched)
            err << "orvia-cli export: "
                << Tr("warning: %1 x %2 has other proportions than the scene's; the picture is stretched to them"
                      " (--no-keep-aspect frames the scene for that size instead)",
                      {std::to_string(size.width), std::to_string(size.height)})
                << "\n";
        CheckFonts(doc->GetScene(), "export", err);
        CPictureRequest request =
            CPictureRequest::File(format, size.width, size.height, depth, !a.Has("--no-keep-aspect"));
        request.dpi = dpi;
        request.palette = webSafe ? EPalette::kWebSafe : EPalette::kOptimized;
        // Without --passes the request keeps the number it was made with.
        if (passes)
            request.passes = std::stoi(*passes);
        if (TransparencyKept(a, format, "export", err)) {
            request.transparency = ETransparency::kAlpha;
            request.antiAliasToBackground = a.Has("--aa-background");
        }
        std::string why;
        const EExportResult status = ExportTo(doc->GetScene(), request, outPath, out, why);
        ReportExport(status, outPath, why, err);
    });
}

// --height-mm's value: millimetres within the print range.
float HeightMmOption(const CCliArguments& a) {
    const std::optional<std::string> value = a.Value("--height-mm");
    // The default is taken from a fresh request, so it is kept in one place and cannot drift from
    // the exporter's own.
    if (!value)
        return CModelExportRequest().heightMm;
    char* end = nullptr;
    const double mm = std::strtod(value->c_str(), &end);
    // An empty value needs its own test, because strtod then leaves `end` on the terminating zero
    // as if all had been read. "12mm" stops at the 'm' and is refused. The range is written as a
    // negated "inside" test so that "nan", which strtod accepts, fails it as well.
    if (value->empty() || *end != '\0' || !(mm >= kMinPrintHeightMm && mm <= kMaxPrintHeightMm))
        throw CUsageError(Tr("--height-mm takes millimetres from 1 to 10000"));
    return float(mm);
}

// Writes the scene as a 3D model file, then a one-line JSON summary to `out`. Standard output is
// refused as the target, which also keeps it free for that summary.
int ExportModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("export-model", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("export-model"));
        const std::string outPath = a.OutputAfter(1, Tr("the document file and the model file (FILE.orv OUT)"));
        if (outPath == "-")
            throw CUsageError(Tr("a model is written to a file, not to standard output"));
        if (CliPaths::SameFile(a.Positionals()[0], outPath))
            throw CUsageError(Tr("OUT is the document itself"));
        std::optional<EModelFormat> format;
        if (a.Has("--format")) {
            format = ModelFormatByName(*a.Value("--format"));
            if (!format)
                throw CUsageError(Tr("--format takes glb, gltf, stl, 3mf or obj"));
        } else {
            // Without --format the suffix decides. Both ways leave `format` set or throw, so it is
            // dereferenced below without a test.
            format = ModelFormatForPath(outPath);
            if (!format)
                throw CUsageError(Tr("OUT's suffix names no model type: give --format glb, gltf, stl, 3mf or obj"));
        }
        const float heightMm = HeightMmOption(a);
        // The option is harmless for other types, so the command warns and carries on.
        if (a.Has("--height-mm") && !IsPrintFormat(*format))
            err << "orvia-cli export-model: " << Tr("warning: --height-mm applies to stl and 3mf only") << "\n";

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0], err);
        CheckFonts(doc->GetScene(), "export-model", err);
        CModelExportRequest request;
        request.format = *format;
        request.path = outPath;
        request.heightMm = heightMm;
        request.selectionOnly = a.Has("--selection-only");
        int shown = 0;
        // Integer division makes the quarters: from 24 to 26 percent, 24 / 25 is 0 and 26 / 25 is
        // 1, so "26 %" is printed; 49 still counts as 1 and prints nothing. The lambda refers to
        // the local `shown`, so the request must not be used after this body ends.
        request.progress = [&](int percent) {
            // A line each time another quarter is done, so a long export shows it is moving.
            if (percent / 25 > shown / 25 && !g_quiet)
                err << "orvia-cli export-model: " << percent << " %\n";
            // Keeps the highest value seen, so progress that steps back does not announce the same
            // quarter twice.
            shown = std::max(shown, percent);
        };
        // The leading :: selects the exporter in the global namespace, not this command of the
        // same name.
        const CModelExportResult result = ::ExportModel(doc->GetScene(), request);
        // Both lists are printed before the result is tested, so they are seen even when the file
        // could not be written and may help to explain why.
        for (const std::string& what : result.unsupported)
            err << "orvia-cli export-model: " << Tr("warning: left out, no counterpart in a model file: %1", {what})
                << "\n";
        for (const std::string& name : result.openObjects)
            err << "orvia-cli export-model: " << Tr("warning: not a closed solid: %1", {name}) << "\n";
        if (!result.written)
            Failed(kExitFailed, Tr("cannot write %1: %2", {Named(outPath), result.error}));
        // Goes to `out` even with --quiet, so a script can read the result while messages stay on
        // `err`.
        out << "{\"format\": \"" << ModelFormatName(*format) << "\", \"triangles\": " << result.triangles
            << ", \"files\": " << result.files.size() << "}\n";
        if (!g_quiet)
            err << StringTable::Load(ExportString::kExportedCorrectly) << "\n";
    });
}

// --- animate

constexpr double kMaxAnimationSeconds = 60.0;
// Together with the 60-second limit this would allow about 3000 frames, so Animate also checks the
// frame count itself.
constexpr int kMaxFps = 50;
constexpr int kDefaultAnimationSide = 400;

// Reads the length in seconds, 3 if the option is missing. The whole value must be a number: "5s"
// is refused at the 's'. 0 is refused and 60 accepted, and the negated range test turns "nan" away
// too.
double SecondsOption(const CCliArguments& a) {
    const std::optional<std::string> value = a.Value("--seconds");
    if (!value)
        return 3.0;
    char* end = nullptr;
    const double seconds = std::strtod(value->c_str(), &end);
    if (value->empty() || *end != '\0' || !(seconds > 0.0 && seconds <= kMaxAnimationSeconds))
        throw CUsageError(Tr("--seconds takes a length above 0 and up to 60"));
    return seconds;
}

// Renders a moving view of the scene into a GIF, WebP, MP4 or PNG file, then a JSON summary to
// `out`. The request is filled from the arguments first; its width and height have to wait until
// the scene is open.
int Animate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("animate", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("animate"));
        const std::string outPath = a.OutputAfter(1, Tr("the document file and the animation file (FILE.orv OUT)"));
        if (IsStandardStream(outPath))
            throw CUsageError(Tr("an animation is written to a file, not to standard output"));
        if (CliPaths::SameFile(a.Positionals()[0], outPath))
            throw CUsageError(Tr("OUT is the document itself"));
        CAnimationRequest request;
        // A suffix arrives in lower case from ExtensionOf, but the value of --format does not, so
        // both are lowered here and "GIF" works either way.
        std::string formatName = a.Has("--format") ? a.Value("--format").value_or("") : ExtensionOf(outPath);
        std::transform(formatName.begin(), formatName.end(), formatName.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (formatName == "gif")
            request.format = EAnimationFormat::kGif;
        else if (formatName == "webp")
            request.format = EAnimationFormat::kWebp;
        else if (formatName == "mp4")
            request.format = EAnimationFormat::kMp4;
        else if (formatName == "png")
            request.format = EAnimationFormat::kPng;
        else
            throw CUsageError(a.Has("--format")
                                  ? std::string(Tr("--format takes gif, webp, mp4 or png"))
                                  : Tr("cannot tell the animation type from \"%1\"; give --format", {outPath}));
        // FromName writes the motion straight into the request. Without --motion the request keeps
        // its default.
        if (a.Has("--motion") && !AnimationMotion::FromName(a.Value("--motion").value_or(""), request.motion))
            throw CUsageError(Tr("--motion takes turntable, rock or fly-in"));
        const double seconds = SecondsOption(a);
        request.fps = a.IntValue("--fps", 12, 1, kMaxFps);
        request.frames = AnimationMotion::FrameCount(seconds, request.fps);
        // Caught here, before the document is read, so that an overlong animation does not cost
        // any rendering.
        if (request.frames > CAnimationRequest::kMaxFrames)
            throw CUsageError(Tr("that makes more than 1000 frames: fewer seconds or frames per second"));
        request.passes = a.IntValue("--passes", CPictureRequest::kExportPasses, 1, 16);
        request.selectionOnly = a.Has("--selection-only");
        request.transparent = a.Has("--transparent");
        request.lossless = a.Has("--lossless");
        // A combination that cannot be honoured is an error here, whereas Title and Export warn
        // about a lost --transparent and go on.
        if (request.transparent && request.format == EAnimationFormat::kMp4)
            throw CUsageError(Tr("an MP4 keeps no transparency; --transparent goes with gif, webp or png"));
        if (request.lossless && request.format != EAnimationFormat::kWebp)
            throw CUsageError(Tr("--lossless goes with WebP"));
        a.IntValue("--width", 0, 1, kMaxExportSide);  // refused before the document is read
        a.IntValue("--height", 0, 1, kMaxExportSide);

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0], err);
        C3DScene& scene = doc->GetScene();
        // The selection is stored in the document, so this test can only come after it is open.
        if (request.selectionOnly && !scene.GetSelectedObject())
            Failed(kExitFailed, Tr("--selection-only: nothing is selected in the document"));
        if (a.Has("--width") || a.Has("--height")) {
            const CPictureSize size = SizeFor(a, scene.GetAspectRatio());
            request.width = size.width;
            request.height = size.height;
        } else {
            // Without a size the height is 400 and the width follows the scene: a ratio of 1.5
            // gives 600, and a ratio of 10 would give 4000 and is cut to 3000. An unusable ratio
            // gives a square.
            const float aspect = scene.GetAspectRatio();
            request.height = kDefaultAnimationSide;
            request.width = std::isfinite(aspect) && aspect > 0.0f
                                ? std::clamp(int(std::lround(kDefaultAnimationSide * aspect)), 1, kMaxExportSide)
                                : kDefaultAnimationSide;
        }
        // The warning is built before the sides are changed, because it shows the old size beside
        // the new one.
        if (request.format == EAnimationFormat::kMp4 && (request.width % 2 || request.height % 2)) {
            // H.264 in yuv420p takes even sizes only.
            err << "orvia-cli animate: "
                << Tr("warning: an MP4 takes even sizes; %1 x %2 is written as %3 x %4",
                      {std::to_string(request.width), std::to_string(request.height),
                       std::to_string(Mp4Animation::EvenSide(request.width)),
                       std::to_string(Mp4Animation::EvenSide(request.height))})
                << "\n";
            request.width = Mp4Animation::EvenSide(request.width);
            request.height = Mp4Animation::EvenSide(request.height);
        }
        CheckFonts(scene, "animate", err);
        std::string why;
        const EExportResult status = SceneAnimation::Export(
            scene, request, outPath,
            [&](int done, int frames) {
                // One line for each report from the exporter, which --quiet turns off.
                if (!g_quiet)
                    err << "orvia-cli animate: "
                        << Tr("frame %1 of %2", {std::to_string(done), std::to_string(frames)}) << "\n";
                return true;
            },
            why);
        // Any status but kSaved is a failure here, a stricter test than the "below kSaved" used
        // for still pictures.
        if (status != SceneAnimation::kSaved)
            Failed(kExitFailed, Tr("cannot write %1: %2", {outPath, why}));
        // formatName is one of four plain lower-case names at this point, so it goes into the JSON
        // without escaping. Width and height are those really used, after any change for MP4.
        out << "{\"format\": \"" << formatName << "\", \"motion\": \"" << AnimationMotion::Name(request.motion)
            << "\", \"frames\": " << request.frames << ", \"fps\": " << request.fps
            << ", \"width\": " << request.width << ", \"height\": " << request.height << "}\n";
        if (!g_quiet)
            err << StringTable::Load(ExportString::kExportedCorrectly) << "\n";
    });
}

// Renders the document the way its server item would draw it: the size comes from the item, not
// from options. It prints nothing on success.
int Render(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Guarded("render", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("render"));
        const std::string outPath = a.OutputAfter(1, Tr("the document file and the picture file (FILE.orv OUT.png)"));
        if (CliPaths::SameFile(a.Positionals()[0], outPath))
            throw CUsageError(Tr("OUT.png is the document itself"));
        const EPictureFormat format = OutputFormat(a, outPath);
        // 0 marks a missing option and cannot be entered, so the test further down overrides the
        // item's resolution only when the user gave one.
        const int resolutionOption = a.IntValue("--resolution", 0, 1, kMaxResolution);
        const std::optional<std::string> antialias = a.Choice("--antialias", {"1", "4"});

        std::unique_ptr<COrviaDoc> doc = OpenDocument(a.Positionals()[0], err);
        // The item refers to the document, so `doc` has to outlive it; being declared first, it is
        // destroyed last.
        COrviaSrvrItem item(*doc);
        COrviaSrvrItem::CDrawRequest draw = item.DocumentDrawRequest();
        if (resolutionOption > 0)
            draw.resolution = resolutionOption;
        if (antialias)
            draw.passes = std::stoi(*antialias);
        std::string why;
        std::optional<CPictureRequest> request = item.PictureRequest(draw, &why);
        if (!request)
            Failed(kExitFailed, why);
        CheckFonts(doc->GetScene(), "render", err);
        // The type was settled from --format or the suffix, so it replaces whatever the item put
        // into the request.
        request->format = format;
        if (ExportTo(doc->GetScene(), *request, outPath, out, why) < CPictureExport::kSaved)
            Failed(kExitFailed, Tr("cannot write %1: %2", {Named(outPath), why}));
    });
}

// The tool's entry point: returns the exit status of one command line, where args[0] is the
// command and not the program's name.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& terminal) {
    // Every message goes to the terminal through this stream, which escapes control bytes.
    CTerminalStream err(terminal);
    // No command at all counts as a mistake, so the overview goes to `err` with a failing status;
    // when asked for by --help it goes to `out` with success.
    if (args.empty()) {
        err << CliHelp::Overview();
        return kExitBadInput;
    }
    const std::string& command = args[0];
    // --quiet belongs to every command; the commands' own parsers never see it.
    std::vector<std::string> rest;
    g_quiet = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // The "--" itself is kept in `rest` for the command's parser. With "title -o a.png --
        // --quiet" the last word stays an argument, so a title can read "--quiet".
        if (args[i] == "--") {  // what follows is no option
            rest.insert(rest.end(), args.begin() + long(i), args.end());
            break;
        }
        if (args[i] == "--quiet")
            g_quiet = true;
        else
            rest.push_back(args[i]);
    }
    if (command == "--version" || command == "-V") {
        out << CliHelp::Version();
        return kExitSuccess;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        // "help build" shows the help of build, while "help" alone shows the overview.
        out << (rest.empty() ? std::string(CliHelp::Overview()) : CliHelp::ForCommand(rest[0]));
        return kExitSuccess;
    }
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    // A new command needs an entry here to be reachable. The functions share one signature, and
    // the first entry whose name matches exactly is run.
    static const std::pair<const char*, Command> kCommands[] = {
        {"dump", Dump},
        {"build", Build},
        {"title", Title},
        {"export", Export},
        {"export-model", ExportModel},
        {"animate", Animate},
        {"render", Render},
        {"thumbnail", Thumbnail},
        {"merge", Merge},
        {"make-template", MakeTemplate},
    };
    for (const auto& [name, run] : kCommands) {
        if (command != name)
            continue;
        const int status = run(rest, out, err);
        // What a command wrote to standard output may still sit in its buffer: a full disk or
        // a closed output shows only now, and must not pass for success.
        out.flush();
        // A status that already reports failure is kept, since its message has been printed and is
        // likely to say more than this one.
        if (!out && status == kExitSuccess) {
            err << "orvia-cli " << command << ": " << Tr("cannot write to standard output") << "\n";
            return kExitFailed;
        }
        return status;
    }
    // Reached only when no name in the table matched, because a match returns from inside the
    // loop.
    err << "orvia-cli: " << Tr("unknown command \"%1\"", {command}) << "\n" << Tr("Try 'orvia-cli --help'.") << "\n";
    return kExitBadInput;
}

}  // namespace OrviaCli
