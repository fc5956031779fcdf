#pragma once
// Blocks of cards as the caller passes them (bottom card first), and moving them on a window.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "cardlib/library.h"

namespace dexlin {

using Block = std::span<const std::int32_t>;

// The caller's array as a block; nothing when it holds no card or a code outside 0-217.
inline std::optional<Block> blockOf(const std::int32_t* codes, std::int32_t count) {
    if (codes == nullptr || count < 1) return std::nullopt;
    const Block block(codes, static_cast<std::size_t>(count));
    if (!std::ranges::all_of(block, validCode)) return std::nullopt;
    return block;
}

// Moves every card of the block by (dx, dy) and stamps the block on top in its own order.
void moveBlockBy(WindowHandle window, Block block, std::int64_t dx, std::int64_t dy);

}  // namespace dexlin
