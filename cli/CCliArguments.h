#pragma once
// The arguments of one command: positional arguments and options from a fixed table.
// Options may come anywhere, as "--name value" or "--name=value"; "--" ends the options.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A wrong argument: the tool exits with status 2 and the message.
class CUsageError : public std::runtime_error {
public:
    explicit CUsageError(const std::string& what) : std::runtime_error(what) {}
};

struct COptionSpec {
    const char* name;  // "--width", "-o"
    bool takesValue;
};

class CCliArguments {
public:
    // Throws CUsageError for an unknown option or a missing value.
    static CCliArguments Parse(const std::vector<std::string>& args, const std::vector<COptionSpec>& options);

    const std::vector<std::string>& Positionals() const { return m_positionals; }
    bool Has(const std::string& name) const { return m_values.count(name) != 0; }
    std::optional<std::string> Value(const std::string& name) const;
    // The option's integer value within [lo, hi], or `def` when the option is absent.
    int IntValue(const std::string& name, int def, int lo, int hi) const;
    // The value when the option is present and one of `choices`.
    std::optional<std::string> Choice(const std::string& name, const std::vector<std::string>& choices) const;
    // Fails unless there are exactly `count` positional arguments, named in `what`.
    void RequirePositionals(size_t count, const std::string& what) const;
    // The output of a command that takes `inputs` positional arguments and then its output,
    // either as one more positional argument or as -o OUT (one of the two, not both).
    std::string OutputAfter(size_t inputs, const std::string& what) const;

private:
    std::vector<std::string> m_positionals;
    std::map<std::string, std::string> m_values;
};

// "RRGGBB" (an optional leading '#') as red, green and blue bytes.
struct CRgbBytes {
    int r = 0, g = 0, b = 0;
};
CRgbBytes ParseHexColour(const std::string& option, const std::string& text);
