/*
 * Starts the engine, drives each frame and ends it again, and answers the `Application` calls from
 * state that lives as long as the engine. A frame moves the clocks, hands on input, runs the fixed
 * steps that are due, then the per-frame phases, drawing and the closing work. Time left over from
 * the steps is carried to the next frame.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/animation/tween_player.h"
#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/core/heap.h"
#include "engine/input/input.h"
#include "engine/physics/contacts.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/step_motion.h"
#include "engine/storage/stores.h"
#include "engine/time/random.h"
#include "engine/time/running_routine.h"
#include "engine/time/scheduler.h"
#include "engine/ui/pointer_router.h"

namespace orvell {
namespace {

/// After a stall the game goes on from where it was, instead of racing to catch up.
constexpr double kLongestFrame = 0.1;
constexpr double kStep = 0.02;
// The clock counts steps in double while game code sees the float, so the two must agree.
static_assert(static_cast<float>(kStep) == Time::kStep);

struct ApplicationState {
  EngineSetup setup;
  // Borrowed from the `Engine`, which owns it.
  Stores* stores = nullptr;
  int pauses = 0;
  int targetFrameRate = 60;
};

ApplicationState& State() { return EngineLocal<ApplicationState>(); }

}  // namespace

Engine::Engine(EngineSetup setup) : content(setup.content), stores(std::make_unique<Stores>(setup.dataFolder)) {
  // Must come before anything below sets engine state, or that would be released as well.
  detail::ReleaseEngineLocals();  // Whatever was touched while no engine ran.
  KeepLargeBlocksApart();
  Random::Stream() = RandomStream(setup.seed);
  SetUtc(setup.utc);
  if (setup.content) Textures::Current().UseAtlas(setup.content->Library<SpriteLibrary>().Pages());
  // The setup is moved from here, so every other read of it stands above.
  State().setup = std::move(setup);
  State().stores = stores.get();
}

Engine::~Engine() {
  // The scene goes while the engine's state still exists. The content and stores are members, so
  // they outlast this whole body and stay usable during the releases.
  Scene::Current().Clear();
  RunningRoutine::Sweep();
  Scene::Current().EndFrame();
  detail::ReleaseEngineLocals();
}

void Engine::Frame(double realSeconds) {
  Clock& clock = EngineLocal<Clock>();
  // The cap comes before the scale: a stall of 0.3 s counts as 0.1 s, or 0.2 s at scale 2. The
  // real and UTC clocks take the full time, even while paused.
  const double seconds = Application::IsPaused() ? 0 : std::min(realSeconds, kLongestFrame) * clock.scale;
  ++clock.frame;
  clock.utc += std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(realSeconds));
  clock.realDelta = static_cast<float>(realSeconds);
  clock.realNow += realSeconds;
  clock.now += seconds;
  clock.unstepped += seconds;

  Input::Current().BeginFrame();
  ui::DispatchPointers();
  RunSteps();
  // `RunSteps` left the step length here; the phases below need the frame's own.
  clock.delta = static_cast<float>(seconds);

  // Each pass may move things, so the first query of the next looks afresh.
  Scene& scene = Scene::Current();
  Contacts& contacts = Contacts::Current();
  contacts.SceneMoved();
  scene.Run(Phase::Frame);
  contacts.SceneMoved();
  EngineLocal<Scheduler>().RunFrame();
  EngineLocal<TweenPlayer>().Advance();
  contacts.SceneMoved();
  scene.Run(Phase::Animate);
  contacts.SceneMoved();
  scene.Run(Phase::LateFrame);
  DrawList& drawing = DrawList::Current();
  drawing.Clear();
  scene.Run(Phase::Draw);
  drawing.Build();

  contacts.SceneMoved();
  EngineLocal<Scheduler>().RunFrameEnd();
  RunningRoutine::Sweep();
  scene.LoadRequested();
  scene.EndFrame();
  // Comes last, after scene loading and the frame's end have had their chance to change the
  // stores.
  stores->Commit();
}

void Engine::SetUtc(UtcTime utc) { EngineLocal<Clock>().utc = utc; }

void Engine::RunSteps() {
  Clock& clock = EngineLocal<Clock>();
  clock.delta = Time::kStep;
  // The small tolerance keeps rounding from putting off a step that is due. From 0.05 s waiting,
  // two steps run and 0.01 s stays.
  for (; clock.unstepped >= kStep - 1e-9; clock.unstepped -= kStep) {
    StepMotion::BeforeStep();
    Contacts::Current().SceneMoved();
    Scene::Current().Run(Phase::Step);
    EngineLocal<Scheduler>().RunStep();
    Contacts::Current().Step();
  }
  // The part of a step still waiting: 0.01 s left over gives 0.5. This runs even in a frame
  // without steps.
  StepMotion::AfterSteps(static_cast<float>(clock.unstepped / kStep));
}

// Only for an engine that was given content, which the constructor does not insist on.
const Content& Application::GetContent() { return *State().setup.content; }
const std::string& Application::Translate(std::string_view term) { return GetContent().Translate(term); }
const std::filesystem::path& Application::DataFolder() { return State().setup.dataFolder; }
bool Application::IsDeveloper() { return State().setup.developer; }
Preferences& Application::Encrypted() { return State().stores->Encrypted(); }
Preferences& Application::Plain() { return State().stores->Plain(); }
const StoreHealth& Application::SaveHealth() { return State().stores->Health(); }

void Application::Pause() {
  // Pauses are counted, so that callers can overlap: two pauses need two resumes, and the scene
  // hears only of the first and the last.
  if (++State().pauses == 1) Scene::Current().NotifyPause(true);
}

void Application::Resume() {
  assert(State().pauses > 0);
  if (--State().pauses == 0) Scene::Current().NotifyPause(false);
}

bool Application::IsPaused() { return State().pauses > 0; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return State().targetFrameRate; }

}  // namespace orvell
