// The wizard-template commands of orvia-cli: `merge` (one picture per CSV row from a
// template: the template's scene document is read once and every row is built from its
// bytes into the same document, so start-up and the offscreen renderer are paid once per
// rendering process, this one or each worker of --jobs) and `make-template` (the authoring
// command's steps without its dialogs).
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BoundedFile.h"
#include "base/CFilePath.h"
#include "base/CSafeFileWriter.h"
#include "cli/CCliArguments.h"
#include "cli/CCliSettings.h"
#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliPaths.h"
#include "cli/CliTranslations.h"
#include "cli/CsvText.h"
#include "cli/DocumentJson.h"
#include "cli/MergeRows.h"
#include "cli/MergeWorkers.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "document/CStorageException.h"
#include "resources/strings/SceneStringIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "scene/CPictureRequest.h"
#include "picture/PictureFormat.h"
#include "scene/SceneLibrary.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardApply.h"
#include "wizards/WizardAuthoring.h"

namespace OrviaCli {
namespace {

using CliTranslations::Tr;

// The cast comes before the shift so that the sum is done in size_t: 64 << 20 is 67,108,864 bytes,
// or 64 MiB. LoadMergeInput hands it to ReadBoundedFile as the limit for the answers file.
constexpr size_t kMaxCsvBytes = size_t(64) << 20;
constexpr int kDefaultSide = 600;
constexpr int kMaxSide = 3000;
constexpr int kMaxJobs = 256;
constexpr mode_t kFolderMode = 0755;

// An empty folder gives the bare name, and a folder that already ends in a slash gets no second
// one: "out" and "3.png" give "out/3.png", "/" and "3.png" give "/3.png".
std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Keeps a message on its row's single progress line. Each CR and each LF becomes its own space, so
// a CR LF pair leaves two; the length never changes.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return s;
}

// The picture of the document's scene, as `title` makes it.
bool SavePicture(COrviaDoc& doc, EPictureFormat format, int width, int height, int passes, const std::string& path,
                 std::string& why) {
    CPictureRequest request = CPictureRequest::File(format, width, height, EColourDepth::k24Bit, true);
    request.passes = passes;
    // Success is tested by order, not equality: kSaved and every result above it count as a
    // written picture, so the order of those result values matters here.
    if (doc.GetScene().ExportPicture(request, CPictureTarget::File(path)) >= CPictureExport::kSaved)
        return true;
    // Read straight after the failed export, while the scene still holds that export's reason. It
    // may be empty, and the caller then reports the path alone.
    why = doc.GetScene().LastPictureError();
    return false;
}

// What all rows share once loading is done. Entry c of columns belongs to field c of a record, and
// records[0] is present after LoadMergeInput returns. Rendering passes a pointer into
// sceneContents for each row, so this must outlive the last render.
struct CMergeInput {
    CWizardDescriptor descriptor;
    std::vector<uint8_t> sceneContents;
    std::vector<CCsvRecord> records;  // the header first
    std::vector<size_t> columns;      // question index of each column
};

// Fills the input in order of need: the descriptor leads to the scene file, and its questions are
// needed to map the header's columns. Each check relies on Fail not returning, as records[0] is
// read right after the test for an empty list.
void LoadMergeInput(const std::string& templatePath, const std::string& csvPath, CMergeInput& in) {
    std::string why;
    if (!in.descriptor.LoadFromFile(templatePath, &why))
        Fail(kExitBadInput, why);
    const std::string scenePath = TemplateScenePath(in.descriptor, CFilePath(templatePath).GetFolder());
    try {
        in.sceneContents = CCompoundFile::ReadStream(scenePath, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException& e) {
        Fail(kExitBadInput, Tr("the template's scene %1: %2", {scenePath, e.what()}));
    }
    std::string csv;
    if (!ReadBoundedFile(csvPath, kMaxCsvBytes, csv, why))
        Fail(kExitBadInput, csvPath + ": " + why);
    in.records = ParseCsv(csv);
    if (in.records.empty())
        Fail(kExitBadInput, Tr("%1: no header row", {csvPath}));
    // A fault in the header ends the whole merge because no column could be matched to a question,
    // while a fault in a later record refuses only that row.
    if (!in.records[0].error.empty())
        Fail(kExitBadInput, Tr("%1: line 1: %2", {csvPath, in.records[0].error}));
    try {
        in.columns = MergeRows::MapColumns(in.records[0].fields, in.descriptor);
    } catch (const std::invalid_argument& e) {
        Fail(kExitBadInput, Tr("%1: line 1: %2", {csvPath, e.what()}));
    }
}

// Only a single empty field counts as blank. A record of two empty fields is a real row, and its
// empty answers are filled in.
bool IsBlank(const CCsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

// A row of the merge, in order: either its progress line is known before any rendering
// (skipped or refused), or it is a picture to render.
struct CMergeStep {
    std::string where;
    std::string refusal;  // set: refused with this reason
    bool skipped = false;
    // Null for a skipped or refused row. This pointer alone decides whether the step is rendered,
    // so whoever refuses a row must also leave it null; path is set only together with it.
    std::unique_ptr<CWizardDescriptor> answers;  // set: to render
    std::string path;
};

}  // namespace

// Works in three passes: the options and inputs are checked, every row is turned into a step
// without rendering, then the steps are walked in CSV order to render and report. One bad row does
// not stop the others; failures are counted and turn into a failing exit at the end.
int Merge(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunCommandBody("merge", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("merge"));
        a.RequirePositionals(2, Tr("the template and the answers (TEMPLATE.3DW ANSWERS.csv)"));
        if (!a.Has("-o"))
            throw CUsageError(Tr("missing -o FOLDER"));
        const std::string folder = *a.Value("-o");
        // The dereference relies on Choice letting through only the extensions listed by
        // PictureFormats; without the option the format is png.
        const EPictureFormat format =
            *PictureFormats::FormatOfExtension(a.Choice("--format", PictureFormats::Extensions()).value_or("png"));
        const int width = a.IntValue("--width", kDefaultSide, 1, kMaxSide);
        const int height = a.IntValue("--height", kDefaultSide, 1, kMaxSide);
        const int passes = std::stoi(a.Choice("--passes", {"1", "4"}).value_or("4"));
        const unsigned jobs = MergeWorkers::Resolve(a.IntValue("--jobs", 1, 0, kMaxJobs));
        MergeRows::CShard shard;
        if (a.Has("--shard")) {
            const std::optional<MergeRows::CShard> parsed = MergeRows::ParseShard(*a.Value("--shard"));
            if (!parsed)
                throw CUsageError(Tr("--shard takes K/N with 0 <= K < N, not \"%1\"", {*a.Value("--shard")}));
            shard = *parsed;
        }

        CMergeInput in;
        LoadMergeInput(a.Positionals()[0], a.Positionals()[1], in);
        const size_t questionCount = in.descriptor.GetQuestions().size();
        const std::string pattern = a.Value("--name").value_or("{row}");
        std::string why;
        // Checked only after loading, since the number of questions comes from the template, but
        // before the output folder is made, so a wrong pattern leaves no new folder behind.
        if (!MergeRows::IsValidPattern(pattern, questionCount, &why))
            throw CUsageError(why);
        if (!MakeFolders(folder, kFolderMode))
            Fail(kExitFailed, Tr("cannot make the folder %1", {folder}));

        // Every row is checked here, the shard's and the others: a file name taken by an
        // earlier row is refused whichever run (or worker) that row belongs to.
        std::set<std::string> names;
        std::vector<CMergeStep> steps;
        // Cannot wrap below zero, as loading refuses a CSV without a header. A header alone gives
        // 0 rows, and the merge ends with "0 pictures made".
        const size_t rows = in.records.size() - 1;
        for (size_t row = 1; row <= rows; ++row) {
            const CCsvRecord& record = in.records[row];
            CMergeStep step;
            step.where =
                Tr("row %1/%2 (line %3): ", {std::to_string(row), std::to_string(rows), std::to_string(record.line)});
            if (IsBlank(record)) {
                step.skipped = true;
            } else if (!record.error.empty()) {
                step.refusal = record.error;
            } else if (record.fields.size() > in.columns.size()) {
                step.refusal = Tr("%1 fields, the header names %2",
                                  {std::to_string(record.fields.size()), std::to_string(in.columns.size())});
            } else {
                // Each row fills its own copy, so no answer carries over to the next row. A record
                // may have fewer fields than the header; the questions it does not reach keep what
                // the copy started with.
                step.answers = in.descriptor.Copy();
                for (size_t c = 0; c < record.fields.size(); ++c)
                    step.answers->GetQuestion(in.columns[c]).SetAnswer(MergeRows::AnswerText(record.fields[c]));
                // Read back from the descriptor rather than the record, so the texts are in
                // question order whatever the column order. With columns {2, 0} the first field
                // answers question 2, yet the pattern still sees question 0 first.
                std::vector<std::string> answerTexts;
                for (const auto& q : step.answers->GetQuestions())
                    answerTexts.push_back(q->GetAnswer());
                const std::string name = MergeRows::ExpandPattern(pattern, row, record.line, answerTexts,
                                                                  PictureFormats::Extension(format));
                // The first row with a name keeps it. Dropping the answers is what turns the later
                // row into a refusal, so it is never rendered over the earlier picture.
                if (!names.insert(name).second) {
                    step.answers.reset();
                    step.refusal = Tr("the file name %1 is already taken by an earlier row", {name});
                } else {
                    step.path = JoinPath(folder, name);
                }
            }
            if (shard.Takes(row))
                steps.push_back(std::move(step));
        }

        // These pointers refer into steps, which must not grow or move from here on. The position
        // in this list is the job number used by both the worker pool and the rendering in this
        // process.
        std::vector<const CMergeStep*> renders;
        for (const CMergeStep& step : steps)
            if (step.answers)
                renders.push_back(&step);
        // The document is made in the process that renders, after the scene library has
        // started there.
        std::unique_ptr<COrviaDoc> doc;
        // Renders job i and returns either the path or the reason for failure. The first call in a
        // process makes the document and later calls reuse it. A forked worker has its own copy of
        // the empty pointer, so each one starts its own library and document.
        const MergeWorkers::Render render = [&](size_t i) {
            if (!doc) {
                InitSceneLibrary();
                doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
            }
            const CMergeStep& step = *renders[i];
            const CWizardOutcome outcome =
                ApplyTemplateContents(*step.answers, in.sceneContents.data(), in.sceneContents.size(), *doc);
            if (!outcome.complete)
                return MergeWorkers::COutcome{false,
                                              OneLine(StringTable::Load(outcome.messageId)) +
                                                  (outcome.detail.empty() ? "" : " " + OneLine(outcome.detail)),
                                              {}};
            std::vector<std::string> warnings;
            if (!outcome.warning.empty())
                warnings.push_back(OneLine(outcome.warning));
            // A shortened answer does not refuse the row: the picture is still made, and the
            // warning states the character limit.
            if (outcome.cutAnswers > 0)
                warnings.push_back(
                    StringTable::Format(SceneString::kTextCut, {std::to_string(C3DText::kMaxTextCharacters)}));
            // Repeated for every row, after the template's scene has been filled in and before the
            // export draws it.
            DocumentJson::ApplyExtentProportions(*doc);
            std::string saveFailure;
            if (!SavePicture(*doc, format, width, height, passes, step.path, saveFailure))
                return MergeWorkers::COutcome{false,
                                              saveFailure.empty()
                                                  ? Tr("cannot write %1", {step.path})
                                                  : Tr("cannot write %1: %2", {step.path, saveFailure}),
                                              std::move(warnings)};
            return MergeWorkers::COutcome{true, step.path, std::move(warnings)};
        };
        // Workers are forks of this process, so they can start GL only if it has not been
        // started here (when the tool runs inside another program, the rows stay here).
        MergeWorkers::CPool pool;
        // Start comes last so that it is tried only when the other conditions hold: more than one
        // job, more than one picture, and no scene library running here. If it returns false, the
        // loop below renders the same jobs in this process.
        const bool pooled =
            jobs > 1 && renders.size() > 1 && !SceneLibraryStarted() && pool.Start(renders.size(), jobs, render);

        size_t made = 0, failed = 0, next = 0;
        for (const CMergeStep& step : steps) {
            if (step.skipped) {
                if (!IsQuiet())
                    err << step.where << Tr("empty, skipped") << "\n";
                continue;
            }
            // Only the chosen branch is evaluated, so next advances just for steps with answers
            // and stays in step with renders. For picture, blank, refused, picture, the jobs taken
            // are 0 and 1, and renders[1] is the fourth step.
            const MergeWorkers::COutcome outcome = !step.answers ? MergeWorkers::COutcome{false, step.refusal, {}}
                                                   : pooled      ? pool.Take(next++)
                                                                 : render(next++);
            // Warnings and failures are printed in quiet mode too; only the lines for skipped rows
            // and finished pictures are held back.
            for (const std::string& warning : outcome.warnings)
                err << step.where << Tr("warning: %1", {warning}) << "\n";
            if (outcome.made) {
                if (!IsQuiet())
                    err << step.where << outcome.text << "\n";
                ++made;
            } else {
                err << step.where << Tr("not made: %1", {outcome.text}) << "\n";
                ++failed;
            }
        }
        // Reached whether or not the pool was started, and placed before Fail, which would leave
        // this body without it.
        pool.Finish();
        if (!IsQuiet() || failed) {
            err << (made == 1 ? std::string(Tr("1 picture made")) : Tr("%1 pictures made", {std::to_string(made)}));
            if (failed)
                err << (failed == 1 ? std::string(Tr(", 1 row not made"))
                                    : Tr(", %1 rows not made", {std::to_string(failed)}));
            err << "\n";
        }
        // Blank rows count as neither made nor failed, so a CSV with only blank rows below its
        // header ends in success.
        if (failed)
            Fail(kExitFailed, failed == 1 ? std::string(Tr("1 row could not be filled"))
                                          : Tr("%1 rows could not be filled", {std::to_string(failed)}));
    });
}

namespace {

// "2" is the object at list position 2, anything else an object's name.
std::string TargetName(const std::string& token, const C3DScene& scene) {
    const bool digits = !token.empty() && token.find_first_not_of("0123456789") == std::string::npos;
    // Six digits at most keep stoul within range, so "1234567" is taken as a name. Leading zeros
    // are accepted: "007" is position 7. A text object whose name is itself a short number can
    // only be given by its position.
    if (!digits || token.size() > 6)
        return token;
    const size_t index = std::stoul(token);
    // The bound is tested first, so the list is never indexed past its end. Position 4 in a list
    // of four objects is refused, as positions start at 0.
    if (index >= scene.GetObjects().size() || !scene.GetObjects()[index]->IsKindOf(&C3DText::kClass))
        throw CUsageError(Tr("object %1 is not a text object", {token}));
    return scene.GetObjects()[index]->GetName();
}

// Returns the first match in list order, or null. The type test is what makes the cast valid, and
// the scene keeps ownership of the object.
const C3DText* TextNamed(const C3DScene& scene, const std::string& name) {
    for (const auto& object : scene.GetObjects())
        if (object->GetType() == kTypeText && object->GetName() == name)
            return static_cast<const C3DText*>(object.get());
    return nullptr;
}

}  // namespace

int MakeTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunCommandBody("make-template", args, out, err, [&] {
        const CCliArguments a = CCliArguments::Parse(args, CliOptions::For("make-template"));
        const std::vector<std::string>& p = a.Positionals();
        if (p.size() < 2)
            throw CUsageError(
                Tr("give the document and the description (FILE.orv DESCRIPTION [PROMPT=TARGETS ...])"));
        const std::string& path = p[0];
        const std::string templatePath = WizardAuthoring::TemplatePathFor(path);
        // Tested before the document is opened. It catches a document path that leads to the same
        // file as the template path derived from it.
        if (CliPaths::SameFile(path, templatePath))
            throw CUsageError(Tr("the template %1 would be written over the document itself", {templatePath}));
        COrviaDoc doc(std::make_unique<CCliSettings>());
        const CDocumentResult opened = doc.OnOpenDocument(path);
        if (!opened)
            Fail(kExitBadInput, OneLine(opened.message));
        DocumentJson::ApplyExtentProportions(doc);
        C3DScene& scene = doc.GetScene();
        // Every question and every target is checked before anything is written: a typo
        // leaves the document as it was, and no template is made whose merge rows would fail.
        const bool named = WizardAuthoring::NameTextObjects(scene);
        std::unique_ptr<CWizardDescriptor> descriptor = WizardAuthoring::BeginTemplate(doc);
        descriptor->SetDescription(p[1]);
        for (size_t i = 2; i < p.size(); ++i) {
            // Splits at the last equals sign, so a prompt may contain one: "a=b=Title" has the
            // prompt "a=b" and the target "Title". Nothing after the sign is an error.
            const size_t equals = p[i].find_last_of('=');
            if (equals == std::string::npos || equals + 1 == p[i].size())
                throw CUsageError(Tr("a question is PROMPT=TARGETS, not \"%1\"", {p[i]}));
            std::vector<std::string> names;
            for (const std::string& token : SplitTargets(p[i].substr(equals + 1)))
                names.push_back(TargetName(token, scene));
            for (const std::string& name : names)
                if (!TextNamed(scene, name))
                    throw CUsageError(Tr("no text object is named \"%1\"", {name}));
            // With several targets, only the first one's present text goes into the question; the
            // texts of the others are not looked at.
            descriptor->AddQuestion(CWizardQuestion(WizardAuthoring::JoinTargets(names), p[i].substr(0, equals),
                                                    TextNamed(scene, names[0])->GetText()));
        }
        // A document whose text objects needed no names is not rewritten. The save comes before
        // the template is written, so if it fails, no template is left pointing at names the file
        // lacks.
        if (named) {
            // The names must reach the document's file for the template to find them.
            const CDocumentResult saved = doc.OnSaveDocument(path);
            if (!saved)
                Fail(kExitFailed, OneLine(saved.message));
        }
        std::string why;
        if (!descriptor->SaveToFile(templatePath, &why))
            Fail(kExitFailed, why);
        err << templatePath << "\n";
    });
}

}  // namespace OrviaCli
