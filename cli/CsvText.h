#pragma once
// Comma-separated values as RFC 4180 lays them down: records end at CRLF (a lone LF or CR
// is taken too), fields are split at ",", a field in double quotes may hold commas, line
// breaks and doubled quotes. The text is UTF-8; a leading byte-order mark is skipped.
//
// A damaged record (text after a closing quote, a quote left open at the end, a field that
// is not UTF-8) is kept with its error, so the caller can report its line and go on with
// the others.

#include <cstddef>
#include <string>
#include <vector>

struct CCsvRecord {
    size_t line = 0;  // the line the record starts on, from 1
    std::vector<std::string> fields;
    std::string error;  // empty when the record is sound
};

// Every record of the text; an empty last line does not make a record.
std::vector<CCsvRecord> ParseCsv(const std::string& text);
