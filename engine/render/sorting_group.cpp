/*
 * Keeps a count of running groups for each engine: enabling adds one and disabling takes it away.
 * `WorldKey` reads it to skip the climb through an object's parents at zero.
 */
#include "engine/render/sorting_group.h"

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"

namespace orvell {
namespace {

const Registered<SortingGroup> kSortingGroup;

struct RunningGroups {
  int count = 0;
};

}  // namespace

void SortingGroup::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnable() { ++EngineLocal<RunningGroups>().count; }
void SortingGroup::OnDisable() { --EngineLocal<RunningGroups>().count; }
int SortingGroup::RunningCount() { return EngineLocal<RunningGroups>().count; }

}  // namespace orvell
