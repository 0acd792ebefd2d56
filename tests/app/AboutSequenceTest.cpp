// The hidden cube's sequence: version line, then the top line; anything else starts over.
#include <gtest/gtest.h>

#include <vector>

#include "app/CAboutSequence.h"

namespace {

using T = CAboutSequence::ETarget;

TEST(AboutSequence, CompletesOnlyAfterTheVersionLineThenTheTopLine) {
    struct CCase {
        std::vector<T> releases;
        int completesAt;  // index of the completing release; -1 for never
    };
    const CCase cases[] = {
        {{T::kVersionLine, T::kTagLine}, 1},
        {{T::kTagLine, T::kVersionLine}, -1},
        {{T::kVersionLine, T::kElsewhere, T::kTagLine}, -1},
        {{T::kVersionLine, T::kVersionLine, T::kTagLine}, 2},
        {{T::kVersionLine, T::kElsewhere, T::kVersionLine, T::kTagLine}, 3},
        {{T::kTagLine, T::kTagLine}, -1},
        // Once shown, nothing completes again.
        {{T::kVersionLine, T::kTagLine, T::kVersionLine, T::kTagLine}, 1},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        CAboutSequence sequence;
        int completed = -1;
        for (size_t i = 0; i < cases[c].releases.size(); ++i)
            if (sequence.OnRightRelease(cases[c].releases[i])) {
                EXPECT_EQ(completed, -1) << "case " << c;
                completed = int(i);
            }
        EXPECT_EQ(completed, cases[c].completesAt) << "case " << c;
        EXPECT_EQ(sequence.IsComplete(), cases[c].completesAt >= 0) << "case " << c;
    }
}

}  // namespace
