#pragma once
// Every message of the command-line tool goes through one stream that shows control
// characters escaped (EscapeControls): names in messages come from files (a class name in a
// damaged document, a template's scene file name, a merge answer), and their control bytes
// would otherwise reach the terminal, which would take them as commands (set its title,
// clear it, move the cursor). The text is passed on line by line, and whatever is left when
// the stream is flushed or destroyed.

#include <ostream>
#include <streambuf>
#include <string>

class CTerminalStream : public std::ostream {
public:
    explicit CTerminalStream(std::ostream& target);
    ~CTerminalStream() override;
    CTerminalStream(const CTerminalStream&) = delete;
    CTerminalStream& operator=(const CTerminalStream&) = delete;

private:
    class CBuffer : public std::streambuf {
    public:
        explicit CBuffer(std::ostream& target) : m_target(target) {}
        void Pass();

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        std::ostream& m_target;
        std::string m_line;
    };
    CBuffer m_buffer;
};
