/*
 * Gives a new item its id, whose GUID part comes from two draws of the game's random stream.
 */
#include "foundation/equipment.h"

#include <fmt/core.h>

#include "engine/time/random.h"

namespace orvell {

Equipment::Equipment(const BaseEquipment& base) : ID(base.BaseId() + "/" + NewGuid()), EquipmentBase(base) {}

std::string NewGuid() {
  const std::uint64_t high = Random::Stream().Bits();
  const std::uint64_t low = Random::Stream().Bits();
  // Marked as a random GUID: version 4, variant 1.
  const std::uint64_t version = (high & ~0xF000ULL) | 0x4000ULL;
  // The top two bits become binary 10, so the fourth group starts with 8, 9, a or b.
  const std::uint64_t variant = (low & ~(0x3ULL << 62)) | (0x2ULL << 62);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", version >> 32, (version >> 16) & 0xFFFF, version & 0xFFFF,
                     variant >> 48, variant & 0xFFFFFFFFFFFFULL);
}

}  // namespace orvell
