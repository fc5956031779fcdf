#pragma once
// The game window's surface is drawn in device pixels, so that cards stay sharp on a screen that
// scales windows (a device pixel ratio above 1); the toolkit speaks of logical pixels. The
// conversions of positions, sizes and areas between the two.

#include <cmath>

namespace ui_logic {

// A position on the surface, in device pixels, of a logical one: the device pixel under it.
inline double ToDevice(double logical, double ratio) { return std::floor(logical * ratio); }
// A surface size in device pixels for a logical one, rounded as the toolkit rounds its windows.
inline int DeviceSize(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }
// The logical size that covers a device size.
inline int LogicalCover(int device, double ratio) { return static_cast<int>(std::ceil(device / ratio)); }

}  // namespace ui_logic
