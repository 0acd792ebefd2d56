/*
 * Matches CSV columns to template questions and turns one row's values into a file name, keeping
 * no state between calls. PositiveNumber is the strict parser behind column positions, shard
 * halves and numbered placeholders. WalkPattern splits a pattern for both the checker and the
 * expander, so the two agree on what a placeholder is. IsValidPattern has to accept a pattern
 * first, because ExpandPattern ignores the walk's result and silently drops names it does not
 * know.
 */
#include "cli/MergeRows.h"

#include <cctype>
#include <stdexcept>

#include "base/CTextEncoding.h"
#include "cli/CliTranslations.h"
#include "wizards/CWizardDescriptor.h"

namespace MergeRows {
namespace {

// Takes digits alone: a sign, a space or an empty text gives nullopt. "007" gives 7 and "0" gives
// 0, so a caller that counts from 1 must test for that.
std::optional<size_t> PositiveNumber(const std::string& text) {
    // Nine digits at most keep n within 999999999, which fits even a 32-bit size_t.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    size_t n = 0;
    for (char c : text) {
        if (!std::isdigit((unsigned char)c))
            return std::nullopt;
        n = n * 10 + size_t(c - '0');
    }
    return n;
}

// Calls `piece(text)` for literal text and `field(name)` for each {name} of the pattern.
template <class Piece, class Field>
bool WalkPattern(const std::string& pattern, Piece&& piece, Field&& field) {
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t open = pattern.find('{', pos);
        if (open == std::string::npos) {
            piece(pattern.substr(pos));
            return true;
        }
        const size_t close = pattern.find('}', open);
        if (close == std::string::npos)
            return false;
        // For "a{row}.png" the calls are piece("a"), field("row"), piece(".png"). The piece is
        // empty when a placeholder opens the pattern or follows another directly.
        piece(pattern.substr(pos, open - pos));
        if (!field(pattern.substr(open + 1, close - open - 1)))
            return false;
        pos = close + 1;
    }
    return true;
}

}  // namespace

// Entry i of the result belongs to header field i; questions without a column are simply absent.
std::vector<size_t> MapColumns(const std::vector<std::string>& header, const CWizardDescriptor& descriptor) {
    const auto& questions = descriptor.GetQuestions();
    std::vector<size_t> columns;
    std::vector<bool> taken(questions.size(), false);
    for (const std::string& name : header) {
        std::optional<size_t> index;
        // The first matching prompt wins, and a prompt beats a position: a header "2" goes to a
        // question whose prompt is "2" before it is read as the second question.
        for (size_t q = 0; q < questions.size() && !index; ++q)
            if (DisplayUtf8(questions[q]->GetPrompt()) == name)
                index = q;
        if (!index) {
            const std::optional<size_t> position = PositiveNumber(name);
            if (position && *position >= 1 && *position <= questions.size())
                index = *position - 1;
        }
        if (!index)
            throw std::invalid_argument(
                CliTranslations::Tr("the column \"%1\" names no question of the template", {name}));
        if (taken[*index])
            throw std::invalid_argument(
                CliTranslations::Tr("two columns name question %1", {std::to_string(*index + 1)}));
        taken[*index] = true;
        columns.push_back(*index);
    }
    return columns;
}

std::optional<CShard> ParseShard(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    // "2/3" gives the shard that takes rows 2, 5, 8; "3/3" and "0/0" fail. A second slash ends up
    // in the right half and fails there as a non-digit.
    const std::optional<size_t> k = PositiveNumber(text.substr(0, slash));
    const std::optional<size_t> n = PositiveNumber(text.substr(slash + 1));
    if (!k || !n || *n == 0 || *k >= *n)
        return std::nullopt;
    return CShard{*k, *n};
}

std::string SafeNamePart(const std::string& answer) {
    const std::string text = DisplayUtf8(answer);
    std::string part;
    // The text is UTF-8 (DisplayUtf8); a character that steers how text is shown (controls,
    // bidirectional overrides that make "gnp.exe" read as "exe.png", line separators)
    // becomes "_" like the characters file names must not hold.
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        char32_t c = 0;
        if (!NextCodePoint(text, i, c))
            c = (unsigned char)text[i++];
        const size_t length = i - at;
        // The source length counts even where a single "_" replaces the character, so the part may
        // end a little early but cannot pass the limit or split a character.
        if (part.size() + length > kMaxNamePartBytes)
            break;
        if (IsSteeringCharacter(c) || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            part += '_';
        else
            part.append(text, at, length);
    }
    // No name part may start or end with dots (".", "..", hidden files, "x.." + ".png").
    for (size_t i = 0; i < part.size() && part[i] == '.'; ++i)
        part[i] = '_';
    // Dots are replaced, not removed, so "..a.." gives "__a__".
    for (size_t i = part.size(); i > 0 && part[i - 1] == '.'; --i)
        part[i - 1] = '_';
    return part.empty() ? "_" : part;
}

bool IsValidPattern(const std::string& pattern, size_t questionCount, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (pattern.empty() || pattern == "." || pattern == ".." || pattern.find('/') != std::string::npos ||
        pattern.find('\\') != std::string::npos)
        return fail(CliTranslations::Tr("the name pattern must be a plain file name (no folders)"));
    if (pattern.size() > kMaxFileNameBytes)
        return fail(CliTranslations::Tr("the name pattern is too long"));
    std::string literal;
    const bool walked = WalkPattern(
        pattern, [&](const std::string& piece) { literal += piece; },
        [&](const std::string& name) {
            if (name == "row" || name == "line")
                return true;
            const std::optional<size_t> n = PositiveNumber(name);
            return n && *n >= 1 && *n <= questionCount;
        });
    if (!walked)
        return fail(
            CliTranslations::Tr("the name pattern uses a placeholder other than {row}, {line} and {1} to {%1}",
                                {std::to_string(questionCount)}));
    // For "{1}.png" the literal text is ".png", yet the name starts with the answer, hence the
    // second test on the pattern itself.
    if (literal.compare(0, 1, ".") == 0 && pattern.compare(0, 1, "{") != 0)
        return fail(CliTranslations::Tr("the name pattern must not start with \".\""));
    return true;
}

std::string ExpandPattern(const std::string& pattern, size_t row, size_t line,
                          const std::vector<std::string>& answers, const std::string& extension) {
    std::string name;
    bool literalExtension = false;  // only the pattern's own text gives the extension
    WalkPattern(
        pattern,
        [&](const std::string& piece) {
            name += piece;
            // The last piece or field decides: "v1.2_{row}" has its flag cleared by the
            // placeholder and gets the extension, "{row}.png" keeps its own.
            literalExtension = piece.find('.') != std::string::npos;
        },
        [&](const std::string& field) {
            literalExtension = false;
            if (field == "row")
                name += std::to_string(row);
            else if (field == "line")
                name += std::to_string(line);
            else if (const std::optional<size_t> n = PositiveNumber(field); n && *n >= 1 && *n <= answers.size())
                name += SafeNamePart(answers[*n - 1]);
            return true;
        });
    if (!literalExtension)
        name += "." + extension;
    // The row number replaces the whole name, since cutting it could give two rows the same one.
    if (name.size() > kMaxFileNameBytes)
        name = std::to_string(row) + "." + extension;
    return name;
}

std::string AnswerText(const std::string& field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // "a\r\nb" becomes "a\rb": the pair's first byte is dropped and its line feed converted. A
        // lone carriage return passes unchanged.
        if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n')
            continue;
        text += field[i] == '\n' ? '\r' : field[i];
    }
    return text;
}

}  // namespace MergeRows
