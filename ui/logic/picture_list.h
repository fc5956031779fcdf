#pragma once
// The built-in background pictures, numbered from 1 in this order, in the program folder's
// "images" folder. The build makes them under these names.

#include <array>
#include <string_view>

namespace ui_logic {

inline constexpr std::array<std::string_view, 46> PictureList = {
    "darkbricks.jpg", "greenrug.jpg", "scales.jpg",   "sky.jpg",        "leaves.jpg",       "capsules.jpg",
    "wood.jpg",       "rope.jpg",     "argyle.jpg",   "spider.jpg",     "yukon.jpg",        "blueghost.jpg",
    "fan.jpg",        "boxy.jpg",     "cubes.jpg",    "gemboss.jpg",    "curtains.jpg",     "arrow.jpg",
    "weave3.jpg",     "jigsaw1.jpg",  "jigsaw2.jpg",  "redspeck.jpg",   "bluecarpet.jpg",   "dots.jpg",
    "castle.jpg",     "stained1.jpg", "canfield.jpg", "greenswirl.jpg", "blueice.jpg",      "greenfelt.jpg",
    "addition.jpg",   "klondike.jpg", "freecell.jpg", "bsquares.jpg",   "rknit.jpg",        "daisy.jpg",
    "waffle.jpg",     "snow.jpg",     "ripples.jpg",  "stained2.jpg",   "fortythieves.jpg", "greyswirl.jpg",
    "deco1.jpg",      "marble.jpg",   "brug.jpg",     "floor.jpg",
};

inline constexpr int PictureCount = static_cast<int>(PictureList.size());

}  // namespace ui_logic
