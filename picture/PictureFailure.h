#pragma once
// The picture layer reports failures as false plus a reason for the caller's message.

#include <string>
#include <utility>

// Stores the reason (when the caller wants one) and returns false.
inline bool PictureFailure(std::string* why, std::string reason) {
    if (why)
        *why = std::move(reason);
    return false;
}
