/*
 * Builds a game in a fixed order: content, engine, local services, the caller's hook, then the
 * first scene.
 */
#include "app/game.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "services/standins/local_services.h"

namespace orvell {

Game::Game(const Options& options, UtcTime now, const std::function<void()>& beforeScene)
    : content(LoadContent(options)) {
  // The seed is drawn afresh when none is given, so two such runs get different random numbers.
  engine.emplace(EngineSetup{.content = content,
                             .dataFolder = options.dataFolder,
                             .seed = options.seed.value_or(std::random_device()()),
                             .utc = now,
                             .developer = options.developer});
  // Scenes count from 0: with three of them, 2 is the last and 3 is refused, before any service is
  // installed.
  if (options.scene >= std::ssize(content->Scenes())) {
    throw std::invalid_argument(
        fmt::format("there is no scene {}; the content has {}", options.scene, content->Scenes().size()));
  }
  InstallLocalServices();
  if (beforeScene) beforeScene();
  Scene::Current().Load(options.scene);
}

Game::~Game() = default;

std::shared_ptr<const Content> Game::LoadContent(const Options& options) {
  return std::make_shared<const Content>(Content::ReadFolder(options.contentFolder), options.assetFolder);
}

}  // namespace orvell
