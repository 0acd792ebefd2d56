/*
 * Holds the help texts of orvia-cli as constant English pages and hands them out by command name.
 * A table pairs each command's name with its page, and both the lookup by name and the list of
 * command names read that table, so the two cannot disagree. A caller asking for help gets the
 * page after it has passed through CliTranslations::TrHelp, while EnglishPage gives the
 * untranslated text. Everything here is constant data, so the calls need no set-up and may come in
 * any order. The pages describe options, defaults and exit statuses by hand: a change in a
 * command's behaviour does not reach them by itself.
 */
#include "cli/CliHelp.h"

#include <utility>

#include "cli/CliTranslations.h"

namespace CliHelp {
namespace {

// Raw string literals keep line breaks, quotes and backslashes as typed, and end at the first
// closing parenthesis followed directly by a double quote, so that pair must not occur inside a
// page. The text starts right after the opening parenthesis and ends with a line break, so
// printing it needs no extra one. A new command needs a line here, a page of its own and a row in
// kPages; nothing checks that the three agree. The exit statuses are those of kExitSuccess,
// kExitFailed and kExitBadInput, written out as digits.
const char* const kOverview = R"(Usage: orvia-cli COMMAND [ARGUMENTS]

Makes, reads and renders Orvia scenes (.orv) without a window.

Commands:
  dump FILE.orv [-o OUT.json]   print the document as JSON
  build SCENE.json -o OUT.orv   make a document from JSON of the shape dump prints
  title TEXT -o OUT             a new document holding one 3D text, saved or exported
  export FILE.orv OUT --width W|--height H   export the scene as a picture file
  export-model FILE.orv OUT     export the scene as a 3D model (glb, gltf, stl, 3mf, obj)
  animate FILE.orv OUT          a turning or flying title as GIF, WebP, MP4 or PNG frames
  render FILE.orv OUT.png       draw the document's embedded picture
  thumbnail FILE.orv OUT.png    the document's stored preview as a thumbnail
  merge TEMPLATE.3DW ANSWERS.csv -o FOLDER   one picture per CSV row from a wizard template
  make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]   make FILE.3DW beside FILE.orv

'orvia-cli COMMAND --help' (or -h) explains a command; 'orvia-cli --version' (or -V)
prints the version. Every command that writes takes its output as -o OUT; export,
export-model, animate, render and thumbnail also take it as their last argument. Every command
takes --quiet, which leaves out the messages of success and progress (warnings and errors
stay). A file name of - reads standard input (FILE.orv, SCENE.json) or writes standard
output (OUT; a picture written there needs --format) for dump, build, title, export and
render; thumbnail writes standard output for - but reads a named file; export-model,
animate, merge and make-template take named files only.

Messages go to standard error. Exit status: 0 success; 1 the work failed (for example
"Cannot Export File", or a result standard output could not take); 2 wrong arguments or
an input file that cannot be read. Ended by a signal (Ctrl-C, a kill), it removes the
half-written file of a save first.
A new document (build, title) has the program's defaults, whatever the user's settings.

Examples:
  orvia-cli title "Hello" --bevel 3 -o hello.orv
  orvia-cli export hello.orv hello.png --width 320
  orvia-cli dump hello.orv --compact
)";

// The key names are a contract with 'build', which reads the same shape and refuses unknown keys,
// so a key added or renamed here concerns kBuild as well. The shortest-form rule means that a
// stored float nearest to 0.1 prints as 0.1 and not as 0.100000001, and still reads back to the
// same float. A picture prints as its size alone: a 64 x 64 texture becomes [64, 64], and its
// pixels are not in the JSON.
const char* const kDump = R"(Usage: orvia-cli dump FILE.orv [--compact] [-o OUT.json]

Prints the document as JSON on standard output (indented, or on one line with --compact),
or writes it to OUT.json with -o. FILE.orv may be - for standard input.
Keys are snake_case and stay stable; vectors and colours are arrays of numbers, flags are
0 or 1, picture sizes are [width, height] or null. Numbers print in the shortest form that
reads back to the stored float; a document holding a value that is not a number is refused
as damaged. Texts print as UTF-8, whether stored in Windows-1252 or as marked UTF-8.

  version, extent [w, h] (hundredths of a millimetre), embedded_resolution,
  embedded_antialias, preview [w, h] or null,
  scene: version, bounds [[min], [max]], backdrop_colour, backdrop_picture,
    camera {position, orientation {axis, angle}, height_angle, lens, near, far,
            focal_distance},
    floodlight {on, intensity, level, direction, colour},
    spotlights [{location, direction, colour, on, intensity, cut_off_angle}],
    handle (whether a spotlight handle is stored),
    objects [...] in order, each with
      class, type, name, transform {translation, scale, rotation {axis, angle}, centre},
      colour, material {ambient, emissive, diffuse, specular, shininess, transparency},
      complexity, draw_style, texture {on, scale [s, t], quality, picture},
      and the class's own fields:
        C3DText        text, font_name, face_name, depth, bevel_depth, justification,
                       bold, italic, bevel_type, profile_points
        C3DCube        width, height, depth
        C3DPyramid     base_width, base_depth, height
        C3DCone        bottom_radius, height
        C3DCylinder    radius, height
        C3DSphere      radius
        C3DTorus, C3DHemisphere  ring_radius, tube_radius, segments, vertex_count
        C3DMesh        points, vertices_per_row, vertices_per_column
        C3DVRML        model_file
)";

// The derived keys are accepted, though not applied, so that the output of 'dump' can be fed back
// without editing. Pictures are what such a round trip loses: [64, 64] from a dump builds a white
// picture of 64 x 64, and the real one comes back only when the value is replaced by a file name.
// In the example the text object gives two values and takes the rest from the insert defaults, and
// the second object needs "on": 1 for its picture to be stored.
const char* const kBuild = R"(Usage: orvia-cli build SCENE.json -o OUT.orv

Makes a new document from JSON of the shape 'dump' prints and saves it; dump of the result
gives back what was asked for. SCENE.json may be - for standard input, OUT.orv - for
standard output. Every key may be left out:
  - a document key left out keeps the new document's value (extent [3000, 3000],
    embedded_resolution 96, embedded_antialias 4);
  - scene keys left out keep the new scene's camera, floodlight, spotlights and backdrop;
    "spotlights" must list the scene's three spotlights in order, each object partial;
  - each object needs "class" (e.g. "C3DCube") or "type" (e.g. 10). It starts as the
    program inserts that kind of object (the Insert commands' solids with their sizes,
    rotation and size normalised; a text as the Text panel inserts it; the floor (type 13)
    enlarged and lowered) and then takes the values given. Partial transform, material and
    texture objects change only the keys given.
Keys that follow from others are accepted and not applied: "version", "preview",
"bounds", "handle", a text's "profile_points" (bevel_type, depth and bevel_depth make
them) and a torus's or hemisphere's "vertex_count" (segments make it). Unknown keys are
refused.

Pictures: a texture's "picture" and the scene's "backdrop_picture" take
  null                     no picture
  [width, height]          a plain white picture of that size (what dump prints)
  "file.png"               a picture file (BMP, GIF, JPG, PCX, TGA, TIF, WMF, PNG)
  {"file": "file.png"}     the same
Relative file names are found beside SCENE.json. Textures are limited to 512 pixels a
side, as the program's texture import is; a texture shows only with "on": 1 (a picture
that is not shown is not stored). A model's "model_file" is stored as its file name.

Example:
  {"scene": {"backdrop_colour": [0, 0, 0.3],
             "objects": [{"class": "C3DText", "text": "Orvia", "bevel_type": 3},
                         {"type": 10, "texture": {"on": 1, "picture": "wood.png"}}]}}
)";

// The depth options are multipliers, not lengths in scene units. The default --depth 10 means 10 x
// 0.2 = 2 units before the text is brought to its width of 13 units, and the default --bevel-depth
// 50 means 50 x 0.05 = 2.5 times the bevel's outline. The picture size also shapes the new scene
// here, whereas 'export' starts from the proportions a document already has.
const char* const kTitle = R"(Usage: orvia-cli title TEXT -o OUT [OPTIONS]

A new document with one 3D text, inserted as the Text panel's Accept inserts it (centred,
turned a little, 13 units wide) and changed as the panels would change it. OUT ending in
.orv saves the document; any picture extension (bmp, gif, jpg, pcx, tga, tif, wmf, png)
exports its picture at 24 bits (256 colours for GIF). OUT - writes to standard output and
needs --format. A line break in TEXT starts a new line. A face that is not installed,
characters it lacks (drawn in another installed face, which the warning names) and
characters no installed face has (left out) are warned about on standard error; a text of
which nothing can be drawn fails (exit status 1).

  --format F           orv, bmp, gif, jpg, pcx, tga, tif, wmf or png (default: from OUT)

  --font NAME          the face (default Arial)
  --bold, --italic     the style
  --bevel TYPE         0 none, 1 angled, 2 30 degrees, 3 45 degrees, 4 60 degrees,
                       5 square 1, 6 square 2, 7 triangle
  --depth N            extrusion depth: N x 0.2 units before the text is sized, 0 to
                       1000 (default 10)
  --bevel-depth N      bevel size: N x 0.05 times the bevel's outline, 0 to 1000
                       (default 50)
  --colour RRGGBB      the text's colour (the Color panel's Apply)
  --backdrop RRGGBB    the backdrop colour
  --width W, --height H  picture size, 1 to 3000 (default 600 x 600); giving either also
                       gives the scene those proportions
  --passes 1|4         anti-aliasing passes of the picture (default 4)
  --transparent        the backdrop becomes transparent: PNG and TIFF get a real alpha
                       channel (32 bits, anti-aliased edges); GIF cuts out the backdrop
                       colour, anti-aliased against it with 4 passes, one sharp pass with 1;
                       BMP, JPG, PCX, TGA and WMF keep none (ignored with a warning)
  --dpi N              the resolution recorded in the picture, 1 to 65535 (default 96)
--passes, --transparent and --dpi apply to pictures only.
)";

// With one side given, the other follows from the scene: --width 320 on a 4:3 scene gives 320 x
// 240. With both given, a square scene and 400 x 200, the default renders 200 x 200 and stretches
// it to 400 x 200 with a warning; --no-keep-aspect frames the scene for 400 x 200, so nothing is
// distorted. The usage lines show the two ways of naming OUT, as the last argument or with -o.
const char* const kExport = R"(Usage: orvia-cli export FILE.orv OUT --width W [--height H] [OPTIONS]
       orvia-cli export FILE.orv OUT --height H [OPTIONS]
       orvia-cli export FILE.orv -o OUT --width W|--height H [OPTIONS]

The Export command: renders the scene at full quality and saves the picture, then prints
"File Exported Correctly" (or "Cannot Export File" with exit status 1) on standard error.
FILE.orv may be - for standard input; OUT - writes the picture to standard output (give
--format). Faces that are not installed, characters drawn in another face than the
text's own and characters no face can draw are warned about; a text of which nothing can
be drawn fails (exit status 1).

  --width W, --height H   the picture's size, 1 to 3000; one of them is needed. One
                          alone keeps the scene's proportions; both with other
                          proportions than the scene's stretch the picture to them,
                          with a warning
  --format F              bmp, gif, jpg, pcx, tga, tif, wmf or png (default: from OUT)
  --depth D               16c, 256c, 256g (grey), 16, 24 (default) or 32 bits; the file
                          type's rule applies: JPG is always 24-bit, GIF at most 256c
                          (so GIF is 256c by default), and a depth a type cannot hold
                          becomes 24-bit. TIFF's 16 is written as 24 bits
  --palette P             optimized (default) or websafe, for 256c
  --transparent           the backdrop becomes transparent: a true-colour PNG or TIFF
                          gets a real alpha channel (32 bits, anti-aliased edges); at 256
                          colours or fewer the backdrop colour is cut out, rendered in one
                          pass without smoothing unless --aa-background is given too.
                          BMP, JPG, PCX, TGA and WMF keep no transparency: the switch is
                          ignored with a warning
  --aa-background         with --transparent: anti-alias the edges against the backdrop
  --no-keep-aspect        frame the scene for W x H instead of rendering it at its own
                          proportions at height H and stretching it to W x H (no warning)
  --dpi N                 the resolution recorded in the picture, 1 to 65535 (default 96)
  --passes 1|4            anti-aliasing passes (default 4, the Export command's); 1 draws
                          the picture once, without smoothing
  -o OUT                  the picture file, in place of the last argument
)";

// The 113 comes from 3000 hundredths of a millimetre = 30 mm, and 30 / 25.4 x 96 = 113.4, cut to
// 113. That is 12,769 pixels, far below the budget, so no shrinking takes place. At --resolution
// 2400 the same extent would be about 2834 pixels a side, some 8 million in all, and the 5 % steps
// apply. The percent sign is plain text: a page must be printed as data and not passed as a printf
// format.
const char* const kRender =
    R"(Usage: orvia-cli render FILE.orv OUT.png|-o OUT.png [--resolution DPI] [--antialias 1|4] [--format F]

Draws the document's embedded picture, as a container would show it: the document's extent
(hundredths of a millimetre) on a 96-dpi screen, at the embedded resolution, shrunk in 5 %
steps while it has at least the memory budget's pixels (2,500,000 on any machine with more
than 65 MB of memory), rendered at the embedded anti-aliasing. A 3000 x 3000 extent at 96
dpi is 113 x 113 pixels, recorded at the embedded resolution. The extension of OUT chooses
the format (PNG, or any the export writes) unless --format does. FILE.orv may be - for
standard input; OUT - writes the picture to standard output (give --format).

  --resolution DPI   instead of the document's embedded resolution (1 to 2400)
  --antialias 1|4    instead of the document's embedded anti-aliasing
  --format F         bmp, gif, jpg, pcx, tga, tif, wmf or png
)";

const char* const kMerge = R"(Usage: orvia-cli merge TEMPLATE.3DW ANSWERS.csv -o FOLDER [--format FMT]
                         [--width W] [--height H] [--passes 1|4] [--name PATTERN] [--shard K/N]
                         [--jobs N]

Makes one picture per data row of ANSWERS.csv from a wizard template, in one run: each
row's answers go into the template's text objects as the Startup Wizard puts them, and the
scene is exported to FOLDER (made when missing).

ANSWERS.csv is UTF-8 comma-separated values (RFC 4180: double quotes around fields holding
commas, quotes or line breaks; a line break in a field starts a new line of text). Its first
row names the questions its columns answer, each by the question's prompt or its position
(1 for the first); questions without a column keep the template's sample answer.

  --format FMT      bmp, gif, jpg, pcx, tga, tif, wmf or png (default png)
  --width, --height the picture's size in pixels (default 600 x 600; the scene keeps its
                    proportions inside it)
  --passes 1|4      anti-aliasing passes (default 4)
  --name PATTERN    the file names: {row} the data row's number from 1, {line} the CSV line
                    it starts on, {1}, {2}, ... that row's answers (default "{row}"); the
                    format's extension is added when the pattern has none. Answers become
                    safe name parts ("/", "\", control characters and leading or trailing
                    dots turn into "_"), so every file stays inside FOLDER
  --shard K/N       make only the rows whose number modulo N is K (0 <= K < N): N runs with
                    K = 0 ... N-1 together make what one run makes (see the README on
                    spreading them over machines with GNU parallel or a job array)
  --jobs N          render the rows on N worker processes (0: one per processor; default
                    1); the pictures, the progress lines and the exit status are the same

Each row made or refused prints one progress line on standard error. A row that cannot be
filled (its fields are damaged, it has more fields than the header, a text it names is not in
the scene, its file name is taken by an earlier row) is reported with its CSV line number
and the other rows are still made; the exit status is then 1.
)";

// The command writes to its input as well: FILE.orv is saved again with the new object names,
// because the template's questions refer to objects by those names. Object names count from 0
// here, while the columns of a 'merge' answer file count questions from 1, so OBJECT_1 and
// question 1 are unrelated numbers. A target list such as "1,2" puts one answer into two objects,
// and the sample answer is taken from object 1.
const char* const kMakeTemplate = R"(Usage: orvia-cli make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]

Makes the wizard template FILE.3DW beside the document, as "Create a wizard" does: the
scene's text objects are named OBJECT_0, OBJECT_1, ... after their positions in the
object list and the document is saved again with those names; the template gets a
150-pixel preview of the scene, the document's file name and DESCRIPTION (its line in the
wizard's list). Each PROMPT=TARGETS adds a question, in order: TARGETS are object positions
or names joined with "," ("1,2" or "OBJECT_1,OBJECT_2"); the sample answer is the first
target's text.
)";

// N limits the longer side: a stored preview of 160 x 80 becomes 128 x 64 at the default size,
// without rendering. With --size 256 the preview is too small, so the scene itself is drawn. The
// exit statuses tell two cases apart: 2 for a file that cannot be read, 1 for one that was read
// but is no usable document. DumpBytes differs, as it reports a refused document with
// kExitBadInput.
const char* const kThumbnail = R"(Usage: orvia-cli thumbnail FILE.orv OUT.png|-o OUT.png [--size N]

Writes the preview picture the document stores (the one the open dialog shows) as a PNG
scaled to fit N x N pixels, proportions kept: the thumbnail file managers show. Only the
head of the document is read and nothing is rendered, unless no preview is stored or N is
larger than the preview: then the scene is drawn at that size. OUT.png - writes the PNG to
standard output; FILE.orv is a named file (- is not taken). A file that cannot be read
gives exit status 2; one that is no readable document (not an Orvia document, or damaged)
gives no picture and exit status 1.

  --size N   the thumbnail's longer side in pixels, 1 to 1024 (default 128)
)";

// An OBJ export can be several files: scene.obj comes with scene.mtl and, for textures,
// scene-texture1.png and so on, which have to stay together. --height-mm is tied to stl and 3mf
// because those are meant for a printer's bed and need a real size. Content that a format cannot
// carry is a warning and not a failure, so an exit status of 0 does not mean that everything in
// the scene was exported.
const char* const kExportModel =
    R"(Usage: orvia-cli export-model FILE.orv OUT|-o OUT [--format F] [--height-mm H] [--selection-only]

Exports the scene as a 3D model and prints "File Exported Correctly" on standard error
(exit status 1 and the reason when the file cannot be written), with progress lines on
the way. FILE.orv may be - for standard input; OUT is a file.

  --format F          glb (binary glTF), gltf (glTF with its data inside), stl (binary),
                      3mf or obj (with a .mtl file of the same name beside
                      it); default: from OUT's suffix
  --height-mm H       stl and 3mf: the model's height in millimetres, 1 to 10000
                      (default 50); the scene's up is the printer's up and the model
                      stands on the bed
  --selection-only    only the object selected in the document

glTF keeps each object with its placement, colours, shininess, transparency and
texture, the camera, the spotlights and the floodlight that are on, and the backdrop
colour. STL and 3MF hold one closed solid per object, without the floor and the
backdrop; 3MF keeps each object's colour. OBJ holds the meshes, their colours and
their textures (OUT's name with -texture1.png... beside it). What a model inside the
scene holds that these files cannot carry (lines, points, sounds, scripts...) is named
in a warning, and the export goes on.
)";

// The length times the rate gives the number of frames: the defaults of 3 seconds at 12 frames per
// second make 36, and the example's 1 second at 6 makes 6. For a turntable of 36 even steps that
// is 10 degrees a frame, ending at 350 and not at 360, since 360 would repeat the first picture
// and make the loop stutter. For mp4 a size of 401 x 301 becomes 400 x 300, because yuv420p stores
// colour for blocks of 2 x 2 pixels.
const char* const kAnimate = R"(Usage: orvia-cli animate FILE.orv OUT|-o OUT [--format gif|webp|mp4|png] [--motion M]
       [--seconds S] [--fps N] [--width W] [--height H] [--passes N] [--selection-only]
       [--transparent] [--lossless]

Writes a moving title: the camera travels about the scene and every frame is the still
export of that camera, anti-aliased. Prints one progress line per frame on standard error
and a JSON summary on standard output. FILE.orv may be - for standard input; OUT is a file.

  --format F        gif (one animated GIF that loops, one palette for all frames), webp
                    (an animated WebP that loops, lossy unless --lossless), mp4 (H.264
                    video, yuv420p, even sizes: an odd side is made one smaller) or png
                    (numbered frames OUT-0001.png, OUT-0002.png... for a video editor);
                    default: from OUT's suffix
  --motion M        turntable (one full turn about the vertical axis, the default), rock
                    (a swing of 30 degrees either way) or fly-in (the camera comes from far
                    to the scene's own camera, slowing down); turntable and rock loop
                    without a repeated frame
  --seconds S       the length, above 0 and up to 60 (default 3)
  --fps N           frames per second, 1 to 50 (default 12)
  --width W, --height H   the frame size in pixels, 1 to 3000; one alone keeps the scene's
                    proportions (default: 400 high)
  --passes N        anti-aliasing passes per frame, 1 to 16 (default 4)
  --selection-only  turn only the object selected in the document, about its centre
  --transparent     the backdrop colour is cut out (GIF: the transparent colour, drawn in
                    one pass; WebP and PNG: an alpha channel)
  --lossless        WebP: lossless frames (larger files) instead of lossy ones

Examples:
  orvia-cli title "Hello" --bevel 3 -o hello.orv
  orvia-cli animate hello.orv hello.gif --seconds 1 --fps 6 --height 60 --passes 1
)";

// The pages in the order the overview lists their commands.
const std::pair<const char*, const char*> kPages[] = {
    {"dump", kDump},
    {"build", kBuild},
    {"title", kTitle},
    {"export", kExport},
    {"export-model", kExportModel},
    {"animate", kAnimate},
    {"render", kRender},
    {"thumbnail", kThumbnail},
    {"merge", kMerge},
    {"make-template", kMakeTemplate},
};

}  // namespace

// Gives the page for the tool as a whole, which has no row in kPages: ForCommand cannot return it,
// and Commands does not name it.
const char* Overview() {
    // TrHelp receives the English text itself and not a key, so editing a page also changes what
    // is passed to the translation.
    return CliTranslations::TrHelp(kOverview);
}

// The version line ends with its own line break, as the pages do, so a caller can write either in
// the same way. It does not pass through TrHelp and reads the same in every language.
std::string Version() {
    // The first operand has to be a std::string: with a string literal for ORVIA_VERSION, adding
    // two literals would not compile. ORVIA_VERSION is not defined here and has to be in place
    // when this line is compiled.
    return std::string("orvia-cli ") + ORVIA_VERSION + "\n";
}

// An unknown command gives an empty string and not an error, so a caller can test the result with
// empty() and decide on the message itself.
std::string ForCommand(const std::string& command) {
    // The search uses the English table, so command names stay the same whatever language the text
    // is shown in.
    const char* page = EnglishPage(command);
    // The null test comes first, so TrHelp is not called without a page. The std::string() in the
    // other branch makes the whole expression a std::string, so the caller gets a copy of its own.
    return page ? CliTranslations::TrHelp(page) : std::string();
}

// Returns the very pointer stored in kPages, for example kDump for "dump". The text lives as long
// as the program and must not be freed. Names have to match exactly: "Dump", "dump " and an empty
// string find nothing.
const char* EnglishPage(const std::string& command) {
    // Comparing a std::string with a const char* compares the characters, not the addresses. The
    // first match wins, so a second row with the same name would never be reached. "export" does
    // not match "export-model", because whole names are compared. A linear search is enough for a
    // table this short.
    for (const auto& [name, page] : kPages)
        if (command == name)
            return page;
    // Null is the sign for an unknown command; a caller has to test it before using the result as
    // text.
    return nullptr;
}

// Returns the names in table order, "dump" first and "make-template" last, which is the order of
// the list in kOverview. Each name returned here is one that EnglishPage finds.
std::vector<std::string> Commands() {
    // Each push_back below builds a std::string from the table's pointer, so the caller may sort
    // or change the list without touching kPages.
    std::vector<std::string> names;
    for (const auto& page : kPages)
        names.push_back(page.first);
    // The list is built anew on each call, so no state is shared between callers.
    return names;
}

}  // namespace CliHelp
