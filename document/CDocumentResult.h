#pragma once
// How opening or saving a document went: on failure, the message the user is shown.

#include <string>

struct CDocumentResult {
    bool ok = true;
    std::string message;

    static CDocumentResult Success() { return {}; }
    static CDocumentResult Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};
