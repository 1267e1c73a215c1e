/*
 * Subscribes to the InstatntiateOBJ instance present when it starts; one that appears later is not
 * heard.
 */
#include "devscenes/test_scripts.h"

#include "devscenes/instatntiate_obj.h"

namespace orvell {
namespace {

const Registered<TestScripts> kTestScripts;

}  // namespace

void TestScripts::OnStart() {
  count = 0;
  if (InstatntiateOBJ::Instance) InstatntiateOBJ::Instance->OnKillCount.Add(*this, [this] { CountPlus(); });
}

}  // namespace orvell
