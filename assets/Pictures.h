#pragma once
// The game's pictures at their own pixel sizes, loaded from the library's resources on every call (a
// load costs next to nothing, and nothing outlives a run). A picture that fails to load comes back
// null rather than stopping the program.

#include "platform/Graphics.h"

namespace assets {

// The board's background: the 46 x 24 tuft cell repeated from the top-left corner, 1087 x 780.
platform::Picture lawnPicture();

// The creature shown in every slot, 63 x 72.
platform::Picture creaturePicture();

// The mound under a slot, 115 x 50; B is A mirrored left to right.
platform::Picture holePictureA();
platform::Picture holePictureB();

// The splash screen's logo, 210 x 104.
platform::Picture logoPicture();

// The window and application icon with its 32 x 32 and 16 x 16 images. Like every icon it needs the
// running application's windowing system.
platform::Icon hammerIcon();

// One image of the hammer icon, 16 or 32 pixels square, with alpha for its four transparent corners;
// null for any other size.
platform::Picture hammerImage(int size);

} // namespace assets
