/*
 * Gathers output into lines and passes each one to the target stream through EscapeControls when a
 * newline, a flush or the stream's destruction ends it.
 */
#include "cli/CTerminalStream.h"

#include "base/CTextEncoding.h"

CTerminalStream::CTerminalStream(std::ostream& target) : std::ostream(nullptr), m_buffer(target) {
    // The base is constructed before m_buffer, so it starts without a buffer; rdbuf also clears
    // the bad state that the null buffer set.
    rdbuf(&m_buffer);
}

CTerminalStream::~CTerminalStream() {
    m_buffer.Pass();
}

void CTerminalStream::CBuffer::Pass() {
    if (m_line.empty())
        return;
    m_target << EscapeControls(m_line);
    m_line.clear();
}

CTerminalStream::CBuffer::int_type CTerminalStream::CBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    m_line += traits_type::to_char_type(c);
    if (c == '\n')
        Pass();
    return c;
}

std::streamsize CTerminalStream::CBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i)
        overflow(traits_type::to_int_type(s[i]));
    return n;
}

int CTerminalStream::CBuffer::sync() {
    Pass();
    m_target.flush();
    return m_target ? 0 : -1;
}
