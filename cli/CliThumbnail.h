#pragma once
// `orvia-cli thumbnail FILE.orv OUT.png --size N`: the thumbnail file managers show for a
// document (the .thumbnailer entry runs it). It is the preview picture the document stores
// at the head of its "Contents" stream, scaled to fit N x N: only that head is read and
// nothing is rendered, so it is quick and needs no GL. When no preview is stored, or N is
// larger than the preview, the document is opened and its scene drawn at N (as the preview
// is drawn at a save). A file that is no readable document (not a document, damaged) gives
// no picture and exit status 1.

#include <iosfwd>
#include <string>
#include <vector>

namespace OrviaCli {

constexpr int kDefaultThumbnailSide = 128;  // pixels: the desktop's "normal" thumbnail
constexpr int kMaxThumbnailSide = 1024;     // its largest size

int Thumbnail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The size that fits `width` x `height` into `side` x `side`, proportions kept (the longer
// side becomes `side`, the shorter at least 1 pixel).
struct CThumbnailSize {
    int width;
    int height;
};
CThumbnailSize FitThumbnail(int width, int height, int side);

}  // namespace OrviaCli
