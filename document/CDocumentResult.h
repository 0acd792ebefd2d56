#pragma once
// How opening or saving a document went: on failure, the message the user is shown; on a
// success that left something out, the warning.

#include <string>

struct CDocumentResult {
    bool ok = true;
    std::string message;
    // On success, what the user is told once about the parts left out (damaged pictures);
    // empty when everything was read.
    std::string warning;

    static CDocumentResult Success() { return {}; }
    static CDocumentResult Failure(std::string why) { return {false, std::move(why), {}}; }
    explicit operator bool() const { return ok; }
};
