#include "engine/scene/component.h"

// Behaviours that the development scenes may carry and that do nothing of their own: the scenes hold them as
// markers of what they test.

namespace orvell {
namespace {

class UUIDiOS : public Component {};
class DataSystem : public Component {};
class PlayerManager : public Component {};
class SupportSkill : public Component {};
class TestScriptsController : public Component {};

const Registered<UUIDiOS> kUUIDiOS;
const Registered<DataSystem> kDataSystem;
const Registered<PlayerManager> kPlayerManager;
const Registered<SupportSkill> kSupportSkill;
const Registered<TestScriptsController> kTestScriptsController;

}  // namespace
}  // namespace orvell
