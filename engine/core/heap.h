#pragma once

namespace orvell {

/// Gives every large block (a picture's pixels, a glyph page, the lists of a big crowd) pages of its own, handed back
/// to the system as soon as it is freed. Left to itself, the C library moves such blocks into the common heap once
/// one has been freed, where the small objects that a run makes around them keep the freed room from going back: the
/// process then grows with every run played. Harmless to call again.
void KeepLargeBlocksApart();

}  // namespace orvell
