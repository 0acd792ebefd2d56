// orvia-cli animate run as a program: the GIF as ImageMagick reads it (frames, delays, size,
// loop), one progress line per frame, numbered PNG frames, and clean refusals.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Runs orvia-cli animate as a separate process on a small document and checks the files it leaves
// behind with independent tools: ImageMagick, webpmux and ffprobe. For each test the fixture first
// makes a titled document in a fresh temporary folder, then the test starts animate through the
// shell and gets back the exit status and both output streams. Frame counts are seconds times
// frames per second, kept small so that rendering stays quick. The last test walks through a table
// of requests that must be refused, each with its status and a piece of its message.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    // Nothing can be escaped between single quotes, so a quote inside the word closes the string,
    // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What the command wrote on standard output; empty when it failed.
std::string Output(const std::string& command) {
    // A tool that is not installed also ends up as an empty string, so the checks on its text then
    // fail rather than pass unnoticed.
    return RunCommand(command).value_or("");
}

// Counts occurrences that do not overlap: the search goes on behind each hit, so "aa" is found
// twice in "aaaa". `what` must not be empty, or the position would never move on.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// GoogleTest builds a new fixture for each test, so every test has its own folder and its own
// t.orv.
class CliAnimateTest : public ::testing::Test {
protected:
    CTempDir m_temp{"orvia-cli-animate"};
    std::string Path(const std::string& name) const { return (m_temp.Path() / name).string(); }

    // The status stays -1 unless the shell ended normally, so it cannot be mistaken for an exit
    // status of the program.
    struct CRun {
        int status = -1;
        std::string out, err;
    };
    // Runs one command to its end. Standard input is empty and both output streams go to files in
    // the test's folder, which the next run overwrites; the result therefore holds copies of the
    // text.
    CRun Run(const std::vector<std::string>& args) const {
        // timeout stops a run after 120 seconds, with a kill 5 seconds later if it does not give
        // way, so a hang becomes a failed status instead of a stuck test.
        std::string command = "timeout -k 5 120 " + Quoted(ORVIA_CLI_PATH);
        for (const std::string& a : args)
            command += " " + Quoted(a);
        command += " </dev/null >" + Quoted(Path("stdout")) + " 2>" + Quoted(Path("stderr"));
        const int raw = std::system(command.c_str());
        auto read = [](const std::string& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string{std::istreambuf_iterator<char>(in), {}};
        };
        // Members in braces are evaluated from left to right, after the command has finished, so
        // both files are complete when they are read.
        return CRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(Path("stdout")), read(Path("stderr"))};
    }
    // The document the tests animate; the assertion stops a test early when not even this can be
    // made.
    void SetUp() override { ASSERT_EQ(Run({"title", "Spin", "--bevel", "3", "-o", Path("t.orv")}).status, 0); }
};

TEST_F(CliAnimateTest, GifHoldsTheFramesAndDelaysAskedAndLoops) {
    // 1.5 seconds at 8 frames per second are 12 frames, the number looked for in the progress
    // lines, in the JSON on standard output and in the GIF itself.
    const CRun run = Run({"animate", Path("t.orv"), Path("spin.gif"), "--seconds", "1.5", "--fps", "8", "--height",
                          "48", "--passes", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, "orvia-cli animate: frame "), 12u);
    EXPECT_NE(run.err.find("frame 12 of 12"), std::string::npos);
    EXPECT_NE(run.out.find("\"frames\": 12"), std::string::npos) << run.out;
    // ImageMagick: 12 frames of 48 rows, each shown for 13 hundredths (1/8 s rounded), looping for ever.
    const std::string frames = Output("identify -format '%T %h %s\\n' " + Quoted(Path("spin.gif")));
    // Each line is delay, height and frame number, such as "13 48 0". The trailing space in the
    // pattern keeps a height such as 480 from matching.
    EXPECT_EQ(Count(frames, "13 48 "), 12u) << frames;
    const std::string loop = Output("identify -verbose " + Quoted(Path("spin.gif")) + " | grep -m1 Iterations");
    EXPECT_NE(loop.find("Iterations: 0"), std::string::npos) << loop;

    // 0.5 seconds at 4 frames per second are 2 frames, so two transparent corners are expected
    // below.
    const CRun quiet = Run({"animate", Path("t.orv"), "-o", Path("q.gif"), "--seconds", "0.5", "--fps", "4",
                            "--height", "20", "--passes", "1", "--quiet", "--transparent", "--motion", "rock"});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    // The backdrop corner is transparent in every frame.
    const std::string alpha =
        Output("convert " + Quoted(Path("q.gif")) + " -coalesce -format '%[pixel:p{0,0}]\\n' info:");
    // ImageMagick may spell a fully transparent pixel either way, so both spellings are counted
    // and added up.
    EXPECT_EQ(Count(alpha, "rgba(0,0,0,0)") + Count(alpha, "none"), 2u) << alpha;
}

TEST_F(CliAnimateTest, WebpHoldsTheFramesAskedAndLoops) {
    for (const char* kind : {"lossy", "lossless"}) {
        std::vector<std::string> args = {
            "animate",  Path("t.orv"), Path("spin.webp"), "--seconds", "1", "--fps", "10", "--height", "40",
            "--passes", "1",           "--transparent",   "--quiet"};
        // Both rounds write the same spin.webp; the second replaces the first, so the file
        // inspected is the one just made.
        if (std::string(kind) == "lossless")
            args.push_back("--lossless");
        const CRun run = Run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        // webpmux: an animation with alpha of ten frames of 100 ms, looping for ever.
        const std::string info = Output("webpmux -info " + Quoted(Path("spin.webp")));
        EXPECT_NE(info.find("Features present: animation transparency"), std::string::npos) << info;
        EXPECT_NE(info.find("Loop Count : 0"), std::string::npos) << info;
        EXPECT_NE(info.find("Number of frames: 10"), std::string::npos) << info;
        // One second at 10 frames per second gives ten frames of 100 ms; the spaces around the
        // number pick out the duration column of webpmux's table.
        EXPECT_EQ(Count(info, "  100 "), 10u) << info;
        // The compression is the last column, so the line end after it makes sure that each frame,
        // not just the heading, names the kind asked for.
        EXPECT_EQ(Count(info, std::string(" ") + kind + "\n"), 10u) << info;
    }
}

TEST_F(CliAnimateTest, Mp4IsH264AtTheFramesAndRateAsked) {
    const CRun run = Run({"animate", Path("t.orv"), Path("spin.mp4"), "--seconds", "2", "--fps", "15", "--width",
                          "81", "--height", "40", "--passes", "1", "--quiet"});
    ASSERT_EQ(run.status, 0) << run.err;
    // yuv420p halves the colour planes in both directions and needs even sides, so 81 becomes 80.
    // The note about it has to appear in spite of --quiet.
    EXPECT_NE(run.err.find("81 x 40 is written as 80 x 40"), std::string::npos) << run.err;
    const std::string probe = Output(
        "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
        "stream=codec_name,pix_fmt,width,height,r_frame_rate,nb_read_frames "
        "-of default=nw=1 " +
        Quoted(Path("spin.mp4")));
    // 2 seconds at 15 frames per second are 30 frames. ffprobe decodes and counts them, so the
    // number does not rest on what the header says.
    for (const char* line :
         {"codec_name=h264", "pix_fmt=yuv420p", "width=80", "height=40", "r_frame_rate=15/1", "nb_read_frames=30"})
        EXPECT_NE(probe.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << probe;
    // The index comes before the video data, so a browser plays it while it loads.
    const std::string atoms = Output("head -c 64 " + Quoted(Path("spin.mp4")) + " | strings -n 4 | tr '\\n' ' '");
    // Only the first 64 bytes are searched, so moov is found there only if it follows directly on
    // the short file type box.
    EXPECT_LT(atoms.find("moov"), std::string::npos);
}

TEST_F(CliAnimateTest, PngFramesAreNumberedStills) {
    // 0.5 seconds at 6 frames per second are 3 frames, numbered from 0001. The name given serves
    // only as a pattern: neither a fourth frame nor fly.png itself may appear.
    const CRun run = Run({"animate", Path("t.orv"), Path("fly.png"), "--motion", "fly-in", "--seconds", "0.5",
                          "--fps", "6", "--width", "30", "--passes", "1", "--quiet"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"fly-0001.png", "fly-0002.png", "fly-0003.png"})
        EXPECT_TRUE(fs::exists(Path(name))) << name;
    EXPECT_FALSE(fs::exists(Path("fly-0004.png")));
    EXPECT_FALSE(fs::exists(Path("fly.png")));
    // The last frame of a fly-in is the still export of the scene's own camera.
    ASSERT_EQ(Run({"export", Path("t.orv"), Path("still.png"), "--width", "30", "--passes", "1"}).status, 0);
    // compare prints its count of differing pixels on standard error and exits with 1 when there
    // are any. Without the redirection and the "|| true", Output would return an empty string in
    // just the case of interest.
    const std::string ae = Output("compare -metric AE " + Quoted(Path("fly-0003.png")) + " " +
                                  Quoted(Path("still.png")) + " null: 2>&1 || true");
    ASSERT_FALSE(ae.empty());
    // Up to nine differing pixels are let through.
    EXPECT_LT(std::atof(ae.c_str()), 10.0) << ae;
}

TEST_F(CliAnimateTest, RefusesWhatItCannotWrite) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"out.webm"}, 2, "cannot tell the animation type"},
        {{"out.gif", "--format", "bmp"}, 2, "--format takes gif, webp, mp4 or png"},
        {{"out.gif", "--lossless"}, 2, "--lossless goes with WebP"},
        {{"out.mp4", "--transparent"}, 2, "an MP4 keeps no transparency"},
        {{"out.gif", "--motion", "spin"}, 2, "--motion takes turntable, rock or fly-in"},
        {{"out.gif", "--seconds", "0"}, 2, "--seconds takes"},
        {{"out.gif", "--seconds", "x"}, 2, "--seconds takes"},
        {{"out.gif", "--fps", "51"}, 2, "--fps"},
        {{"out.gif", "--seconds", "60", "--fps", "50"}, 2, "more than 1000 frames"},
        {{"-"}, 2, "not to standard output"},
        {{"out.gif", "--selection-only"}, 1, "nothing is selected"},
        {{"none/out.gif", "--seconds", "0.2", "--height", "8", "--passes", "1"}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"animate", Path("t.orv")};
        // Only file names are placed in the test's folder. Options, numbers, "-" and the bad words
        // of the table are passed as they stand, so a new row with another plain word as a value
        // needs adding to this condition.
        for (const std::string& a : c.args)
            args.push_back(a == "-" || a.rfind("--", 0) == 0 || std::isdigit(static_cast<unsigned char>(a[0])) ||
                                   a == "x" || a == "bmp" || a == "spin"
                               ? a
                               : Path(a));
        const CRun run = Run(args);
        EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Checked after each row, so a refusal that leaves an empty or partial file behind is
        // caught at the row that caused it.
        EXPECT_FALSE(fs::exists(Path("out.gif")));
    }
}

}  // namespace
