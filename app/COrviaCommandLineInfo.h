#pragma once
// The program's command line. Parameters starting with "/" or "-" are switches. Two are the
// program's own and are recognised by a case-sensitive prefix, so "/Wizardry" still turns
// on wizard authoring while "/wizard" does not:
//   Wizard    keeps the "Create a wizard" command (authoring wizard templates)
//   BuildLib  builds the program's own gallery (library items can be added and changed)
// The standard ones are compared without regard to case, as they always were:
//   Embedding   edit a document for another program (its picture is renewed on Update)
//   Automation  started to be driven by another program
//   p, pt       print the document given (pt: to the printer, driver and port that follow)
//   Unregister, Unregserver   remove the program's registration
// Every other parameter is the document to open (the first one counts), a path or a file://
// address of this machine; an unknown switch is ignored. "--version" and "--help" ask for a text instead of the window.

#include <optional>
#include <string>
#include <vector>

class COrviaCommandLineInfo {
public:
    enum class EShellCommand { kFileNew, kFileOpen, kFilePrint, kFilePrintTo, kAppUnregister };

    COrviaCommandLineInfo() = default;
    // Parses the parameters that follow the program's name.
    explicit COrviaCommandLineInfo(const std::vector<std::string>& parameters);
    // Whether a parameter is a switch ("-x", or "/x" that is not an absolute path).
    static bool IsSwitch(const std::string& param);
    // The text to print on standard output, instead of opening the window, when the
    // parameters ask for the version or the help; nothing otherwise.
    static std::optional<std::string> PrintedText(const std::vector<std::string>& parameters);

    void Parse(const std::vector<std::string>& parameters);

    bool IsWizardAuthoring() const { return m_wizardAuthoring; }
    bool IsLibraryBuilding() const { return m_libraryBuilding; }
    bool IsEmbedding() const { return m_runEmbedded; }
    bool IsAutomation() const { return m_runAutomated; }
    // The start-up picture is for a person starting the program, not for a program using it.
    bool ShowSplash() const { return m_showSplash; }
    EShellCommand GetShellCommand() const { return m_shellCommand; }
    const std::string& GetFileName() const { return m_fileName; }
    // Print To: printer, driver and port, in the order given.
    const std::vector<std::string>& GetPrintTo() const { return m_printTo; }

private:
    void ParseParam(const std::string& param, bool isSwitch);
    void ParseStandardSwitch(const std::string& name);
    void ParseLast();

    bool m_wizardAuthoring = false;
    bool m_libraryBuilding = false;
    bool m_runEmbedded = false;
    bool m_runAutomated = false;
    bool m_showSplash = true;
    EShellCommand m_shellCommand = EShellCommand::kFileNew;
    std::string m_fileName;
    std::vector<std::string> m_printTo;
};
