// `orvia-cli merge` and `make-template`: the CSV reader, the safe file names, shards, the
// worker processes of --jobs, and whole merges of a small template (one picture per row,
// damaged rows reported by line).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CCliSettings.h"
#include "cli/CliCommands.h"
#include "cli/CsvText.h"
#include "cli/MergeRows.h"
#include "cli/MergeWorkers.h"
#include "document/COrviaDoc.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "wizards/CWizardDescriptor.h"
#include "tests/support/CTempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(CsvText, ReadsRecordsAsRfc4180LaysThemDown) {
    struct {
        const char* name;
        std::string text;
        std::vector<std::vector<std::string>> fields;
        std::vector<size_t> lines;
    } const cases[] = {
        {"plain", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"lf and no last break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"quoted comma and quote", "\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}, {1}},
        {"line break in a field", "\"one\r\ntwo\",z\nnext\n", {{"one\r\ntwo", "z"}, {"next"}}, {1, 3}},
        {"empty fields", ",,\n", {{"", "", ""}}, {1}},
        {"byte-order mark", "\xEF\xBB\xBFname\n\xC3\xA9t\xC3\xA9\n", {{"name"}, {"\xC3\xA9t\xC3\xA9"}}, {1, 2}},
        {"blank line is a record", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CCsvRecord> records = ParseCsv(c.text);
        // This has to stop the test on a mismatch, because the loop indexes the expected fields
        // and lines by the number of records read.
        ASSERT_EQ(records.size(), c.fields.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].fields, c.fields[i]);
            EXPECT_EQ(records[i].line, c.lines[i]);
            EXPECT_EQ(records[i].error, "");
        }
    }
}

TEST(CsvText, DamagedRecordsKeepTheirLineAndTheRestStillReads) {
    const std::vector<CCsvRecord> records = ParseCsv("ok\n\"bad\"x,y\nnot \xFF utf8\nfine\n\"open\n");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].error, "");
    EXPECT_NE(records[1].error, "");
    EXPECT_EQ(records[1].line, 2u);
    EXPECT_NE(records[2].error, "");
    EXPECT_EQ(records[3].fields, std::vector<std::string>{"fine"});
    EXPECT_EQ(records[3].line, 4u);
    EXPECT_NE(records[4].error, "");
    EXPECT_EQ(records[4].line, 5u);
}

TEST(MergeRows, AnswersBecomeSafeNameParts) {
    struct {
        // Dots at either end become "_" while inner dots stay: "../../etc/passwd" turns its first
        // two dots and each slash into "_", giving "___.._etc_passwd".
        std::string answer, part;
    } const cases[] = {
        {"Alice", "Alice"},
        {"../../etc/passwd", "___.._etc_passwd"},
        {"..", "__"},
        {".hidden", "_hidden"},
        {"a\\b", "a_b"},
        {"", "_"},
        {"tab\there", "tab_here"},
        {"x:y*?", "x_y__"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        // C1 controls, bidirectional controls and line separators, each one "_".
        {"csi\xC2\x9B"
         "2J",
         "csi_2J"},
        {"nel\xC2\x85", "nel_"},
        {"photo\xE2\x80\xAEgnp.exe", "photo_gnp.exe"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "____"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "____"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "___"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a_b_"},
        // Windows-1252 bytes are read as its characters, which are no controls.
        {"\x9B\x85", "\xE2\x80\xBA\xE2\x80\xA6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::string part = MergeRows::SafeNamePart(c.answer);
        EXPECT_EQ(part, c.part);
        EXPECT_EQ(part.find('/'), std::string::npos);
    }
    // The limit counts bytes, not characters: the answer here is 302 bytes long, as the é takes
    // two.
    const std::string longPart = MergeRows::SafeNamePart(std::string(300, 'x') + "\xC3\xA9");
    EXPECT_EQ(longPart.size(), MergeRows::kMaxNamePartBytes);
}

TEST(MergeRows, PatternsAreFileNamesWithKnownPlaceholders) {
    struct {
        const char* pattern;
        bool valid;
    } const cases[] = {
        {"{row}", true},     {"{row}-{1}.png", true}, {"card-{line}-{2}", true},
        {"{3}", false},      {"{name}", false},       {"a/{row}", false},
        {"..", false},       {"{row", false},         {".{row}", false},
        {"x\\{row}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The 2 is the number of answers a row has, so {1} and {2} are known and {3} is not.
        EXPECT_EQ(MergeRows::IsValidPattern(c.pattern, 2), c.valid);
    }
    const std::vector<std::string> answers = {"Alice/..", "B.C"};
    EXPECT_EQ(MergeRows::ExpandPattern("{row}-{1}", 7, 9, answers, "png"), "7-Alice___.png");
    EXPECT_EQ(MergeRows::ExpandPattern("{line}-{2}.jpg", 7, 9, answers, "png"), "9-B.C.jpg");
    // A dot brought in by an answer does not count as an extension, so "7.B.C" still gets ".png",
    // while the ".jpg" written in the pattern above is kept.
    EXPECT_EQ(MergeRows::ExpandPattern("{row}.{2}", 7, 9, answers, "png"), "7.B.C.png");
}

TEST(MergeRows, ShardsSplitTheRowsWithoutOverlap) {
    // A shard is written index/count with the index from 0 to count - 1, which makes 2/3 the last
    // of three.
    EXPECT_FALSE(MergeRows::ParseShard("3/3"));
    EXPECT_FALSE(MergeRows::ParseShard("1/0"));
    EXPECT_FALSE(MergeRows::ParseShard("a/2"));
    EXPECT_FALSE(MergeRows::ParseShard("1"));
    const MergeRows::CShard s0 = *MergeRows::ParseShard("0/3"), s1 = *MergeRows::ParseShard("1/3"),
                            s2 = *MergeRows::ParseShard("2/3");
    for (size_t row = 1; row <= 12; ++row)
        EXPECT_EQ(int(s0.Takes(row)) + int(s1.Takes(row)) + int(s2.Takes(row)), 1) << row;
    // Rows count from 1 and go to the shard that equals their remainder: 4 % 3 = 1.
    EXPECT_TRUE(s1.Takes(4));
}

// Jobs dealt out to worker processes come back in job order, whichever finishes first; a
// worker that dies fails its own remaining jobs, named by the cause, and no others.
TEST(MergeWorkers, OutcomesComeBackInOrderAndALostWorkerFailsOnlyItsJobs) {
    const MergeWorkers::Render render = [](size_t i) {
        // The render function runs inside the worker process, so the signal ends that worker and
        // not the test itself.
        if (i == 4)
            std::raise(SIGKILL);  // worker 1 of 3 (jobs 1, 4, 7) dies at its second job
        // The texts grow with the job number, up to 8000 characters of padding for job 8, so long
        // outcomes must also come through whole.
        return MergeWorkers::COutcome{i % 2 == 0, "job " + std::to_string(i) + std::string(i * 1000, 'x'), {}};
    };
    MergeWorkers::CPool pool;
    ASSERT_TRUE(pool.Start(9, 3, render));
    for (size_t i = 0; i < 9; ++i) {
        const MergeWorkers::COutcome outcome = pool.Take(i);
        // Job 4 kills its worker and job 7 was still waiting for the same one. Jobs 0 to 3, 5, 6
        // and 8 must arrive untouched, job 1 included, which that worker finished before it died.
        if (i == 4 || i == 7) {
            EXPECT_FALSE(outcome.made) << i;
            EXPECT_NE(outcome.text.find("signal 9"), std::string::npos) << outcome.text;
        } else {
            EXPECT_EQ(outcome.made, i % 2 == 0) << i;
            EXPECT_EQ(outcome.text, "job " + std::to_string(i) + std::string(i * 1000, 'x'));
        }
    }
    pool.Finish();
    // A given count is used as it is; 0 leaves the choice to Resolve, which must come up with at
    // least one worker.
    EXPECT_EQ(MergeWorkers::Resolve(5), 5u);
    EXPECT_GE(MergeWorkers::Resolve(0), 1u);
}

TEST(MergeRows, ColumnsNameQuestionsByPromptOrPosition) {
    CWizardDescriptor d;
    d.AddQuestion(CWizardQuestion("OBJECT_0", "Name", "a"));
    d.AddQuestion(CWizardQuestion("OBJECT_1", "Town", "b"));
    // A column may name its question by prompt or by position from 1, and the result holds indexes
    // from 0: "Town" is the second question, so 1, and "1" is the first, so 0.
    EXPECT_EQ(MergeRows::MapColumns({"Town", "1"}, d), (std::vector<size_t>{1, 0}));
    // "Name" and "1" are the same question, and two columns may not fill one question.
    EXPECT_THROW(MergeRows::MapColumns({"Name", "1"}, d), std::invalid_argument);
    // Prompts match by exact case.
    EXPECT_THROW(MergeRows::MapColumns({"town"}, d), std::invalid_argument);
    EXPECT_THROW(MergeRows::MapColumns({"3"}, d), std::invalid_argument);
    // A line break becomes a single carriage return, whether it came as CR LF or as LF alone.
    EXPECT_EQ(MergeRows::AnswerText("a\r\nb\nc"), "a\rb\rc");
}

// Reads in binary, because the tests compare pictures byte for byte. A file that cannot be opened
// reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// A template of two texts (OBJECT_0 and OBJECT_1) with a question for each, made with
// `build` and `make-template` as its author would.
class MergeCommandTest : public ::testing::Test {
protected:
    CTempDir m_dir;
    fs::path m_folder;

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-made template.
        ASSERT_TRUE(m_dir.IsValid());
        m_folder = m_dir.Path();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // `build` reads the file.
        std::ofstream(Path("card.json")) << R"({"scene": {"backdrop_colour": [0.1, 0.2, 0.4], "objects": [
            {"class": "C3DText", "text": "Name", "transform": {"translation": [0, 2, 0]}},
            {"class": "C3DText", "text": "Town", "transform": {"translation": [0, -4, 0]}}]}})";
        ASSERT_EQ(Cli({"build", Path("card.json"), "-o", Path("card.orv")}), 0) << m_err;
        // Each argument after the title pairs a prompt with the index of the object it fills. This
        // step writes card.3DW, which the merges read, and saves card.orv again with the objects
        // named.
        ASSERT_EQ(Cli({"make-template", Path("card.orv"), "Card", "Your name=0", "Your town=1"}), 0) << m_err;
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Runs the command inside the test process. Each run replaces m_err, so a test has to look at
    // the messages before it starts the next one.
    int Cli(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = OrviaCli::Run(args, out, err);
        m_err = err.str();
        return status;
    }

    // Writes the answers, replacing those of the run before, and merges them into tiny one-pass
    // pictures. Runs given the same folder add to it, which the shard tests rely on. The first CSV
    // record is the header that names the questions.
    int Merge(const std::string& csv, std::vector<std::string> extra, const std::string& folder = "out") {
        std::ofstream(Path("answers.csv"), std::ios::binary) << csv;
        std::vector<std::string> args = {"merge",
                                         Path("card.3DW"),
                                         Path("answers.csv"),
                                         "-o",
                                         Path(folder),
                                         "--width",
                                         "64",
                                         "--height",
                                         "64",
                                         "--passes",
                                         "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Cli(args);
    }

    // Lists one level only, and subfolders count as names too. The folder must exist, or
    // directory_iterator throws.
    std::set<std::string> Files(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder / folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The tool itself, as a separate process (the workers of --jobs are forks of it).
    int Tool(const std::string& csv, std::vector<std::string> extra, const std::string& folder) {
        std::ofstream(Path("answers.csv"), std::ios::binary) << csv;
        // The single quotes keep the shell from splitting or expanding the arguments, so no path
        // or option passed here may itself contain a single quote.
        std::string command = "'" + std::string(ORVIA_CLI_PATH) + "' merge '" + Path("card.3DW") + "' '" +
                              Path("answers.csv") + "' -o '" + Path(folder) + "' --width 64 --height 64 --passes 1";
        for (const std::string& e : extra)
            command += " '" + e + "'";
        command += " 2>'" + Path("stderr") + "'";
        const int raw = std::system(command.c_str());
        m_err = ReadFile(Path("stderr"));
        // std::system returns a wait status, not the exit code. A tool ended by a signal gives -1,
        // which matches none of the statuses the tests expect.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // Progress lines with the output folder's path taken out.
    std::string Lines(std::string err, const std::string& folder) const {
        const std::string path = Path(folder) + "/";
        // The search goes on from the place of the last cut. Each pass shortens the text, so the
        // loop ends.
        for (size_t at = err.find(path); at != std::string::npos; at = err.find(path, at))
            err.replace(at, path.size(), "");
        return err;
    }

    std::string m_err;
};

TEST_F(MergeCommandTest, TemplateNamesTheTextsAndAsksInOrder) {
    CWizardDescriptor d;
    ASSERT_TRUE(d.LoadFromFile(Path("card.3DW")));
    ASSERT_EQ(d.GetQuestions().size(), 2u);
    EXPECT_EQ(d.GetQuestions()[0]->GetPrompt(), "Your name");
    // The default answer is the text the object held when the template was made.
    EXPECT_EQ(d.GetQuestions()[0]->GetAnswer(), "Name");
    EXPECT_EQ(d.GetQuestions()[1]->GetTargets(), "OBJECT_1");
    EXPECT_EQ(d.GetSceneFileName(), "card.orv");
    COrviaDoc doc(std::make_unique<CCliSettings>());
    ASSERT_TRUE(doc.OnOpenDocument(Path("card.orv")));
    EXPECT_EQ(doc.GetScene().GetObjects()[1]->GetName(), "OBJECT_1");  // saved with the names
}

TEST_F(MergeCommandTest, OnePicturePerRowEachAsIfMadeAlone) {
    // The header mixes both ways to name a column, a prompt and a position. The quoted comma stays
    // part of the answer, while the dot that ends "Bob, Jr." becomes "_" in the file name.
    ASSERT_EQ(Merge("Your name,2\nAlice,Paris\n\"Bob, Jr.\",\"Rome\"\nWWWW,Oslo\n", {"--name", "{row}-{1}"}), 0)
        << m_err;
    EXPECT_EQ(Files("out"), (std::set<std::string>{"1-Alice.png", "2-Bob, Jr_.png", "3-WWWW.png"}));
    EXPECT_NE(m_err.find("row 2/3 (line 3)"), std::string::npos) << m_err;
    // A row's picture does not depend on the rows made before it in the same process.
    ASSERT_EQ(Merge("Your name,2\nWWWW,Oslo\n", {"--name", "{row}-{1}"}, "alone"), 0) << m_err;
    // The same answers as row 3 of the first run and as row 1 of a fresh one must give identical
    // bytes, so nothing may carry over from the rows before.
    EXPECT_EQ(ReadFile(m_folder / "alone" / "1-WWWW.png"), ReadFile(m_folder / "out" / "3-WWWW.png"));
    // Guards the comparison above: if the answers did not reach the picture, the files would be
    // equal for the wrong reason.
    EXPECT_NE(ReadFile(m_folder / "out" / "1-Alice.png"), ReadFile(m_folder / "out" / "3-WWWW.png"));
}

TEST_F(MergeCommandTest, RowsThatCannotBeFilledAreReportedByLineAndTheOthersMade) {
    const std::string csv = "1\nAlice\n\"broken\"x\nToo,many\nCarol\n";
    EXPECT_EQ(Merge(csv, {"--name", "{1}"}), 1);
    EXPECT_EQ(Files("out"), (std::set<std::string>{"Alice.png", "Carol.png"}));
    EXPECT_NE(m_err.find("(line 3): not made"), std::string::npos) << m_err;
    EXPECT_NE(m_err.find("(line 4): not made"), std::string::npos) << m_err;
    EXPECT_NE(m_err.find("2 rows not made"), std::string::npos) << m_err;
}

TEST_F(MergeCommandTest, AnswersNeverLeaveTheFolder) {
    EXPECT_EQ(Merge("1\n../../escape\n/abs\n..\n", {"--name", "{1}"}), 0) << m_err;
    EXPECT_EQ(Files("out"), (std::set<std::string>{"___.._escape.png", "_abs.png", "__.png"}));
    // Looks at the folder above the output as well: only the fixture's own files and "out" may be
    // there.
    EXPECT_EQ(Files("."), (std::set<std::string>{"answers.csv", "card.3DW", "card.json", "card.orv", "out"}));
    EXPECT_FALSE(fs::exists(m_folder.parent_path() / "escape.png"));
}

// An answer longer than a text holds is cut to the limit, with a warning for its row.
TEST_F(MergeCommandTest, AnAnswerLongerThanATextHoldsIsCutWithAWarning) {
    // 30000 spaces and a W against a limit of 10000 characters. The row is still made and the
    // status stays 0, since a warning is no failure; {row} keeps the long answer out of the file
    // name.
    const std::string huge(3 * C3DText::kMaxTextCharacters, ' ');
    EXPECT_EQ(Merge("1\nAlice\n" + huge + "W\n", {"--name", "{row}"}), 0) << m_err;
    EXPECT_EQ(Files("out"), (std::set<std::string>{"1.png", "2.png"}));
    EXPECT_EQ(m_err.find("(line 2): warning"), std::string::npos) << m_err;
    EXPECT_NE(m_err.find("(line 3): warning: A text longer than 10000 characters was cut"), std::string::npos)
        << m_err;
}

TEST_F(MergeCommandTest, SameNameTwiceIsRefusedForTheLaterRow) {
    // The first row keeps the name, and its picture is not overwritten.
    EXPECT_EQ(Merge("1\nSame\nSame\n", {"--name", "{1}"}), 1);
    EXPECT_EQ(Files("out"), (std::set<std::string>{"Same.png"}));
    EXPECT_NE(m_err.find("(line 3): not made: the file name Same.png"), std::string::npos) << m_err;
}

TEST_F(MergeCommandTest, ShardsTogetherMakeWhatOneRunMakes) {
    std::string csv = "1,2\n";
    for (int i = 0; i < 7; ++i)
        csv += "N" + std::to_string(i) + ",T\n";
    ASSERT_EQ(Merge(csv, {}, "all"), 0) << m_err;
    std::set<std::string> unionOfShards;
    for (const char* shard : {"0/3", "1/3", "2/3"}) {
        // The three shards write into one folder. Their default names must therefore come from the
        // row's place in the whole CSV, or they would clash and differ from the single run's.
        ASSERT_EQ(Merge(csv, {"--shard", shard}, "shards"), 0) << m_err;
    }
    EXPECT_EQ(Files("shards"), Files("all"));
    for (const std::string& name : Files("all"))
        EXPECT_EQ(ReadFile(m_folder / "shards" / name), ReadFile(m_folder / "all" / name)) << name;
}

// Rows on worker processes: the same pictures, progress lines in row order and the same
// exit status as one process making every row, refused and skipped rows included.
TEST_F(MergeCommandTest, JobsMakeWhatOneProcessMakes) {
    std::string csv = "1,2\n";
    for (int i = 0; i < 9; ++i)
        csv += "N" + std::to_string(i) + ",T" + std::to_string(i % 3) + "\n";
    // Rows 10 to 14 are, in order, damaged, blank, good, too long and good. N1 comes again but
    // with another second answer, so its name is still free.
    csv += "\"broken\"x\n\nN1,Again\nToo,many,fields\nLast,One\n";
    const std::vector<std::string> name = {"--name", "{1}-{2}"};
    ASSERT_EQ(Merge(csv, name, "one"), 1);
    const std::string one = Lines(m_err, "one");
    std::vector<std::string> jobs = name;
    jobs.insert(jobs.end(), {"--jobs", "4"});
    // Has to be the tool and not Cli(), because the workers are forked from the process that
    // merges.
    ASSERT_EQ(Tool(csv, jobs, "jobs"), 1) << m_err;
    EXPECT_EQ(Lines(m_err, "jobs"), one);
    EXPECT_EQ(Files("jobs"), Files("one"));
    // The nine numbered rows plus N1-Again and Last-One; the blank row is skipped without a
    // picture.
    EXPECT_EQ(Files("one").size(), 11u);
    for (const std::string& file : Files("one"))
        EXPECT_EQ(ReadFile(m_folder / "jobs" / file), ReadFile(m_folder / "one" / file)) << file;
    // More workers than rows, and a shard's rows on workers.
    ASSERT_EQ(Tool("1\nA\nB\n", {"--jobs", "8"}, "few"), 0) << m_err;
    EXPECT_EQ(Files("few"), (std::set<std::string>{"1.png", "2.png"}));
    // A row's warnings (here an answer cut to what a text holds) come back from its worker.
    const std::string longAnswers = "1\n" + std::string(10001, 'x') + "\nB\n";
    // One character over the limit of 10000, enough to bring out the warning.
    ASSERT_EQ(Merge(longAnswers, {}, "cut"), 0) << m_err;
    const std::string cut = Lines(m_err, "cut");
    EXPECT_NE(cut.find("row 1/2 (line 2): warning: "), std::string::npos) << cut;
    ASSERT_EQ(Tool(longAnswers, {"--jobs", "2"}, "cutjobs"), 0) << m_err;
    EXPECT_EQ(Lines(m_err, "cutjobs"), cut);
    ASSERT_EQ(Tool(csv, {"--name", "{1}-{2}", "--jobs", "0", "--shard", "1/2"}, "half"), 1) << m_err;
    // Shard 1/2 takes the odd rows, so it reports row 13 (13 % 2 = 1) and is silent about row 2.
    // Numbers and total still count the whole CSV, 14 rows, and not just the shard's share.
    EXPECT_NE(m_err.find("row 13/14 (line 14): not made: 3 fields"), std::string::npos) << m_err;
    EXPECT_EQ(m_err.find("row 2/14"), std::string::npos) << m_err;
}

// A name taken by an earlier row is refused even when that row belongs to another shard:
// the shards together write what one run writes, and never one file twice.
TEST_F(MergeCommandTest, ANameTakenInAnotherShardIsRefused) {
    // Rows 1 and 3 fall to this shard and succeed. Row 2 falls to shard 0/2, which must refuse it
    // although row 1 is not its own to make.
    ASSERT_EQ(Merge("1\nSame\nSame\nOther\n", {"--name", "{1}", "--shard", "1/2"}, "shards"), 0) << m_err;
    EXPECT_EQ(Merge("1\nSame\nSame\nOther\n", {"--name", "{1}", "--shard", "0/2"}, "shards"), 1);
    EXPECT_NE(m_err.find("(line 3): not made: the file name Same.png is already taken"), std::string::npos) << m_err;
    EXPECT_EQ(Files("shards"), (std::set<std::string>{"Same.png", "Other.png"}));
}

TEST_F(MergeCommandTest, WrongInputIsRefusedBeforeAnyPicture) {
    // Status 2 means the run was refused as a whole, unlike 1, where some rows were not made.
    EXPECT_EQ(Merge("Nobody\nx\n", {}), 2);
    EXPECT_NE(m_err.find("\"Nobody\" names no question"), std::string::npos) << m_err;
    EXPECT_EQ(Merge("1\nx\n", {"--name", "../{row}"}), 2);
    // With two shards the indexes are 0 and 1, so 2/2 is out of range.
    EXPECT_EQ(Merge("1\nx\n", {"--shard", "2/2"}), 2);
    EXPECT_EQ(Merge("1\nx\n", {"--jobs", "-1"}), 2);
    EXPECT_EQ(Merge("1\nx\n", {"--jobs", "many"}), 2);
    std::ofstream(Path("bad.3DW")) << "junk";
    // Uses the answers.csv left by the last Merge() above, so the template is the only bad input.
    EXPECT_EQ(Cli({"merge", Path("bad.3DW"), Path("answers.csv"), "-o", Path("o")}), 2);
    EXPECT_NE(m_err.find("damaged"), std::string::npos) << m_err;
}

}  // namespace
