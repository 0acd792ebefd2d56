/*
 * Reads CSV text in one forward pass, with a single position and line counter shared by all the
 * steps. `Parse` asks for one record after another, and each record gathers its fields until a
 * line break or the end of the text. Damage is written into the record instead of being thrown,
 * and reading goes on at the next line.
 */
#include "cli/CsvText.h"

#include "base/CTextEncoding.h"
#include "cli/CliTranslations.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

class CCsvParser {
public:
    // Only a reference to the text is kept, so the text must outlive the parser.
    explicit CCsvParser(const std::string& text) : m_text(text) {
        if (m_text.compare(0, 3, kByteOrderMark) == 0)
            m_pos = 3;
    }

    std::vector<CCsvRecord> Parse() {
        std::vector<CCsvRecord> records;
        // A line break at the very end leaves nothing to read and so adds no record, but a blank
        // line in between gives a record with one empty field.
        while (m_pos < m_text.size())
            records.push_back(Record());
        return records;
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }

    // Consumes a line break at the position (CRLF, LF or CR); false when there is none.
    bool LineBreak() {
        if (AtEnd())
            return false;
        if (Peek() == '\r') {
            ++m_pos;
            if (!AtEnd() && Peek() == '\n')
                ++m_pos;
            ++m_line;
            return true;
        }
        if (Peek() == '\n') {
            ++m_pos;
            ++m_line;
            return true;
        }
        return false;
    }

    // Skips to the end of the current line after a damage.
    void SkipLine() {
        // `LineBreak` consumes the break it finds, so the next record starts on the following line
        // and `m_line` stays right.
        while (!AtEnd() && !LineBreak())
            ++m_pos;
    }

    // After a quoting error the record keeps the fields before the damaged one. A field that is
    // not UTF-8 is kept and the rest of the record is still read; the first error stays.
    CCsvRecord Record() {
        CCsvRecord record;
        record.line = m_line;
        for (;;) {
            std::string field;
            if (!AtEnd() && Peek() == '"') {
                if (!QuotedField(field, record)) {
                    SkipLine();
                    return record;
                }
            } else {
                while (!AtEnd() && Peek() != ',' && Peek() != '\r' && Peek() != '\n')
                    field += m_text[m_pos++];
            }
            if (record.error.empty() && !IsValidUtf8(field))
                record.error =
                    CliTranslations::Tr("field %1 is not UTF-8 text", {std::to_string(record.fields.size() + 1)});
            record.fields.push_back(std::move(field));
            if (AtEnd() || LineBreak())
                return record;
            // Only a comma can stand here, as both kinds of field stop at a comma, a line break or
            // the end. After a last comma the loop adds an empty field: "a," gives two.
            ++m_pos;  // the comma
        }
    }

    bool QuotedField(std::string& field, CCsvRecord& record) {
        ++m_pos;  // the opening quote
        for (;;) {
            if (AtEnd()) {
                record.error = CliTranslations::Tr("a quoted field is not closed");
                return false;
            }
            const char c = m_text[m_pos++];
            if (c == '"') {
                // A doubled quote stands for one quote: `"a""b"` gives a"b.
                if (!AtEnd() && Peek() == '"') {
                    field += '"';
                    ++m_pos;
                    continue;
                }
                if (AtEnd() || Peek() == ',' || Peek() == '\r' || Peek() == '\n')
                    return true;
                record.error = CliTranslations::Tr("text after the closing quote of field %1",
                                                   {std::to_string(record.fields.size() + 1)});
                return false;
            }
            // A CRLF inside quotes counts as one line: the CR is passed over when an LF follows,
            // and the LF is counted.
            if (c == '\n' || (c == '\r' && (AtEnd() || Peek() != '\n')))
                ++m_line;
            field += c;
        }
    }

    const std::string& m_text;
    size_t m_pos = 0;
    size_t m_line = 1;
};

}  // namespace

std::vector<CCsvRecord> ParseCsv(const std::string& text) {
    return CCsvParser(text).Parse();
}
