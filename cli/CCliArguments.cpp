/*
 * Splits a command's arguments into positional ones and a map from option name to text, then
 * checks that text as the command asks for it. Parse knows only which names exist and which take a
 * value, so a bad number or choice is reported by the reader that asks for it, not by Parse. Each
 * failure throws CUsageError with a translated message.
 */
#include "cli/CCliArguments.h"

#include <charconv>
#include <system_error>

#include "cli/CliTranslations.h"

namespace {

using CliTranslations::Tr;

// The result points into `options`, so it is valid only while that table is. Names match whole:
// "-oout.png" does not find "-o".
const COptionSpec* FindSpec(const std::vector<COptionSpec>& options, const std::string& name) {
    for (const COptionSpec& o : options)
        if (name == o.name)
            return &o;
    return nullptr;
}

}  // namespace

CCliArguments CCliArguments::Parse(const std::vector<std::string>& args, const std::vector<COptionSpec>& options) {
    CCliArguments parsed;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is positional, but "-5" is looked up as an option unless it comes after "--"
        // or is taken as an option's value.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            parsed.m_positionals.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first '=' splits, so "-o=a=b" gives "-o" and "a=b". Without one, `eq` is npos
        // and substr keeps the whole argument.
        const size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        const COptionSpec* spec = FindSpec(options, name);
        if (!spec)
            throw CUsageError(Tr("unknown option %1", {name}));
        std::string value;
        // The next argument is taken whatever it looks like: in "-o --" the "--" becomes the value
        // and does not end the options.
        if (spec->takesValue) {
            if (eq != std::string::npos)
                value = a.substr(eq + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                throw CUsageError(Tr("%1 needs a value", {name}));
        } else if (eq != std::string::npos) {
            throw CUsageError(Tr("%1 takes no value", {name}));
        }
        // Both spellings share one key, so "--jobs 4 --jobs=2" is a repeat. An option that takes
        // no value is stored with an empty text, which is what lets Has find it.
        if (parsed.m_values.count(name))
            throw CUsageError(Tr("%1 is given twice", {name}));
        parsed.m_values[name] = value;
    }
    return parsed;
}

std::optional<std::string> CCliArguments::Value(const std::string& name) const {
    auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

int CCliArguments::IntValue(const std::string& name, int def, int lo, int hi) const {
    const std::optional<std::string> v = Value(name);
    if (!v)
        return def;
    int n = 0;
    const char* end = v->data() + v->size();
    // from_chars stops at the first character it can't use, so "12px" leaves r.ptr short of `end`;
    // a number too big for int sets r.ec. `def` is returned without a range check.
    const auto r = std::from_chars(v->data(), end, n);
    if (v->empty() || r.ec != std::errc() || r.ptr != end)
        throw CUsageError(Tr("%1 needs a whole number, not \"%2\"", {name, *v}));
    if (n < lo || n > hi)
        throw CUsageError(Tr("%1 must be %2 to %3, not %4", {name, std::to_string(lo), std::to_string(hi), *v}));
    return n;
}

std::optional<std::string> CCliArguments::Choice(const std::string& name,
                                                 const std::vector<std::string>& choices) const {
    const std::optional<std::string> v = Value(name);
    if (!v)
        return std::nullopt;
    for (const std::string& c : choices)
        if (*v == c)
            return v;
    std::string list;
    for (const std::string& c : choices)
        list += (list.empty() ? "" : ", ") + c;
    throw CUsageError(Tr("%1 must be one of %2, not \"%3\"", {name, list, *v}));
}

void CCliArguments::RequirePositionals(size_t count, const std::string& what) const {
    if (m_positionals.size() < count)
        throw CUsageError(Tr("missing %1", {what}));
    if (m_positionals.size() > count)
        throw CUsageError(Tr("unexpected argument \"%1\"", {m_positionals[count]}));
}

std::string CCliArguments::OutputAfter(size_t inputs, const std::string& what) const {
    if (const std::optional<std::string> named = Value("-o")) {
        RequirePositionals(inputs, what);
        return *named;
    }
    // This check also keeps the index below in bounds.
    RequirePositionals(inputs + 1, what);
    return m_positionals[inputs];
}

CRgbBytes ParseHexColour(const std::string& option, const std::string& text) {
    const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    unsigned value = 0;
    const char* end = hex.data() + hex.size();
    const auto r = std::from_chars(hex.data(), end, value, 16);
    // The length test rejects short forms such as "F80", which would parse as hex. "#FF8000" gives
    // 255, 128, 0.
    if (hex.size() != 6 || r.ec != std::errc() || r.ptr != end)
        throw CUsageError(Tr("%1 needs a colour as RRGGBB, not \"%2\"", {option, text}));
    return CRgbBytes{int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}
