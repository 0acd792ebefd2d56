#pragma once
// The pieces of `orvia-cli merge` that need no scene: which question a CSV column fills,
// which rows a shard makes, and the picture's file name from the name pattern.
//
// File names: the pattern may hold {row} (the data row's number, from 1), {line} (the CSV
// line the row starts on) and {1}, {2}, ... (the row's answer to that question). The
// pattern itself is a plain file name; what an answer brings in is cut down to a safe name
// part (no "/" or "\", no control characters, no leading "." and no ".."), so every
// picture lands inside the output folder whatever the CSV holds.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CWizardDescriptor;

namespace MergeRows {

inline constexpr size_t kMaxNamePartBytes = 80;
inline constexpr size_t kMaxFileNameBytes = 240;

// For each header field, the index of the question it names: a question's prompt (exactly),
// else a position from 1. Throws std::invalid_argument naming a field that names none or a
// question named twice.
std::vector<size_t> MapColumns(const std::vector<std::string>& header, const CWizardDescriptor& descriptor);

struct CShard {
    size_t k = 0;
    size_t n = 1;
    bool Takes(size_t row) const { return row % n == k; }
};
// "K/N" with 0 <= K < N; nullopt when the text is not that.
std::optional<CShard> ParseShard(const std::string& text);

// An answer as a name part: separators, control characters and "." runs at its ends become
// "_"; at most kMaxNamePartBytes bytes (cut at a character boundary); never empty.
std::string SafeNamePart(const std::string& answer);

// False when the pattern is not a plain file name (it holds "/" or "\", or is "." or ".."),
// or uses a placeholder other than {row}, {line} and {1} to {questionCount}.
bool IsValidPattern(const std::string& pattern, size_t questionCount, std::string* why = nullptr);

// The file name of a row: the pattern with its placeholders filled (answers made safe), and
// the format's extension appended unless the pattern's own text after its last placeholder holds a ".".
std::string ExpandPattern(const std::string& pattern, size_t row, size_t line,
                          const std::vector<std::string>& answers, const std::string& extension);

// A CSV field as text lines: CRLF and LF become the carriage returns that separate lines.
std::string AnswerText(const std::string& field);

}  // namespace MergeRows
