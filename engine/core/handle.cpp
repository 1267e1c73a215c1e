/*
 * Gives each live tracked object a slot and a generation number. Retiring raises the slot's
 * number, which voids every ticket copied from it, and frees the slot for the next object.
 */
#include "engine/core/handle.h"

#include <vector>

namespace orvell {
namespace {

constexpr std::uint32_t kNeverMatches = 1;

struct Table {
  std::vector<std::uint32_t> generations{kNeverMatches};
  std::vector<std::uint32_t> vacant;
};

/// Never destroyed: statics that hold tracked things may outlive any static table.
Table& TheTable() {
  static auto* const table = new Table();
  return *table;
}

}  // namespace

// Lets an empty ticket be checked before anything has enrolled.
const std::uint32_t* Ticket::generations = &kNeverMatches;

void Tracked::Enrol() {
  Table& table = TheTable();
  if (table.vacant.empty()) {
    ticket.index = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(1);
    // Room for every slot at once, so that `Retire`, which destructors call, need not allocate.
    table.vacant.reserve(table.generations.capacity());
    // Growing may have moved the numbers.
    Ticket::generations = table.generations.data();
  } else {
    ticket.index = table.vacant.back();
    table.vacant.pop_back();
  }
  ticket.generation = table.generations[ticket.index];
}

void Tracked::Retire() {
  if (!ticket.IsValid()) return;
  ++TheTable().generations[ticket.index];
  TheTable().vacant.push_back(ticket.index);
  ticket = {};
}

}  // namespace orvell
