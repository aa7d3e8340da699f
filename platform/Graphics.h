#pragma once
// Pictures and icons as the window definitions give them: values that hold their pixels without
// showing how (QtGraphics.h). A picture keeps its own pixel size; an icon holds an image for each size
// it comes in. Both are null when empty, and cheap to copy: copies share their pixels, which never
// change.

#include <memory>

namespace platform {

template <typename Contents> class SharedPixels {
public:
    SharedPixels() = default;
    explicit SharedPixels(std::shared_ptr<const Contents> contents) : contents_(std::move(contents)) {}
    // Null when empty.
    const Contents* contents() const { return contents_.get(); }

private:
    std::shared_ptr<const Contents> contents_;
};

struct PictureImage;
struct IconImages;
using Picture = SharedPixels<PictureImage>;
using Icon = SharedPixels<IconImages>;

} // namespace platform
