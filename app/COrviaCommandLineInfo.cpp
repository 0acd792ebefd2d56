/*
 * Turns the parameters into flags, one shell command, a document name and the Print To fields.
 * Parse starts from a fresh object, lets IsSwitch sort each parameter and hands it to ParseParam,
 * which passes switches it does not know itself to ParseStandardSwitch. ParseLast runs after the
 * loop, since the final command and the start-up picture depend on everything read before.
 * PrintedText stands apart: it scans the raw parameters and touches no object.
 */
#include "app/COrviaCommandLineInfo.h"

#include <filesystem>

#include <QCoreApplication>
#include <QUrl>
#include <strings.h>

#include <cstring>

namespace {

constexpr char kWizardSwitch[] = "Wizard";
constexpr char kBuildLibSwitch[] = "BuildLib";
constexpr size_t kPrintToFields = 3;  // printer, driver, port

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    return ::strcasecmp(a.c_str(), b) == 0;
}

// A file:// address of this machine as the local path it names; anything else as given (an
// address of another host or scheme then fails to open with the usual message).
std::string LocalPathOf(const std::string& param) {
    // Plain paths return before any address parsing, so a "%20" that is really part of a file name
    // stays as it is.
    if (::strncasecmp(param.c_str(), "file:", 5) != 0)
        return param;
    const QUrl url(QString::fromStdString(param), QUrl::StrictMode);
    const QString host = url.host();
    if (!url.isValid() || !url.isLocalFile() ||
        !(host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0))
        return param;
    const std::string path = url.path(QUrl::FullyDecoded).toStdString();
    return path.empty() ? param : path;
}

}  // namespace

bool COrviaCommandLineInfo::IsSwitch(const std::string& param) {
    if (param.empty())
        return false;
    if (param[0] == '-')
        return true;
    // "/" starts a switch as on Windows, but here it also starts every absolute path: a
    // parameter with a further "/" or that names an existing file is a file name.
    if (param[0] != '/')
        return false;
    // With the error argument exists() reports a failed query as false instead of throwing; the
    // parameter then counts as a switch.
    std::error_code error;
    return param.find('/', 1) == std::string::npos && !std::filesystem::exists(param, error);
}

std::optional<std::string> COrviaCommandLineInfo::PrintedText(const std::vector<std::string>& parameters) {
    // The catalogues' context of the command lines' help pages (orvia-cli's too).
    static constexpr char kHelpContext[] = "CommandLineHelp";
    // The whole text is the key of its translation: after any edit here the catalogues no longer
    // match and the English text is printed until they are updated.
    static const char* const kHelp = R"(Usage: orvia [FILE.orv] [SWITCHES]

Opens the document given, or a new one, in the Orvia window.

  /p FILE.orv             print the document on the default printer and close
  /pt FILE.orv PRINTER DRIVER PORT
                          print the document on that printer and close
  /Embedding              edit the document for another program
  /Wizard                 keep the "Create a wizard" command (wizard authoring)
  /BuildLib               build the program's own gallery
  --version               print the version and close
  --help                  print this and close
Switches may start with - instead of /. orvia-cli makes, reads and exports documents
without a window.
)";
    for (const std::string& param : parameters) {
        if (param == "--version")
            return std::string("Orvia ") + ORVIA_VERSION + "\n";
        if (param == "--help")
            return QCoreApplication::translate(kHelpContext, kHelp).toStdString();
    }
    return std::nullopt;
}

COrviaCommandLineInfo::COrviaCommandLineInfo(const std::vector<std::string>& parameters) {
    Parse(parameters);
}

void COrviaCommandLineInfo::Parse(const std::vector<std::string>& parameters) {
    *this = COrviaCommandLineInfo();
    for (const std::string& param : parameters) {
        const bool isSwitch = IsSwitch(param);
        // One leading character is cut off, so "/pt" and "-pt" both arrive as "pt".
        ParseParam(isSwitch ? param.substr(1) : param, isSwitch);
    }
    ParseLast();
}

void COrviaCommandLineInfo::ParseParam(const std::string& param, bool isSwitch) {
    if (isSwitch) {
        if (StartsWith(param, kWizardSwitch))
            m_wizardAuthoring = true;
        else if (StartsWith(param, kBuildLibSwitch))
            m_libraryBuilding = true;
        else
            ParseStandardSwitch(param);
        return;
    }
    // For "/pt a.orv P D X" the first name becomes the document and the next three go to m_printTo
    // in order. A fourth falls through and is dropped, because the file name is already set.
    if (m_shellCommand == EShellCommand::kFilePrintTo && !m_fileName.empty() && m_printTo.size() < kPrintToFields) {
        m_printTo.push_back(param);
        return;
    }
    if (m_fileName.empty())
        m_fileName = LocalPathOf(param);
}

void COrviaCommandLineInfo::ParseStandardSwitch(const std::string& name) {
    // Whole names are compared, so "p" does not catch "pt". When several switches set the command,
    // the last one wins.
    if (SameIgnoringCase(name, "pt"))
        m_shellCommand = EShellCommand::kFilePrintTo;
    else if (SameIgnoringCase(name, "p"))
        m_shellCommand = EShellCommand::kFilePrint;
    else if (SameIgnoringCase(name, "Unregister") || SameIgnoringCase(name, "Unregserver"))
        m_shellCommand = EShellCommand::kAppUnregister;
    else if (SameIgnoringCase(name, "Embedding"))
        m_runEmbedded = true;
    else if (SameIgnoringCase(name, "Automation"))
        m_runAutomated = true;
}

void COrviaCommandLineInfo::ParseLast() {
    // Only the default command is turned into an open; "/p a.orv" keeps kFilePrint and uses the
    // name as the document to print.
    if (m_shellCommand == EShellCommand::kFileNew && !m_fileName.empty())
        m_shellCommand = EShellCommand::kFileOpen;
    const bool printing =
        m_shellCommand == EShellCommand::kFilePrint || m_shellCommand == EShellCommand::kFilePrintTo;
    m_showSplash = !m_runEmbedded && !m_runAutomated && !printing;
}
