#pragma once

#include <map>

#include "engine/content/content.h"
#include "foundation/pooling/object_pooler.h"
#include "tests/support/engine_fixture.h"

namespace orvell {

/// An engine with the game's own managers as the content makes them (the pool, the sounds, the camera rig and the
/// sprites), beside templates of the test's own, on the sprites and sounds that the build made.
class ManagersFixture : public EngineFixture {
 protected:
  ManagersFixture() { assetFolder = ORVELL_ASSET_DIR; }

  static Content::Files Managers() {
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (path.starts_with("templates/managers/")) files[path] = text;
    }
    return files;
  }

  /// Starts an engine with the managers made, and the pool ready. The content is read once for each set of
  /// templates, as reading the atlases takes a while.
  void StartManagers(const std::string& templates = "") {
    static std::map<std::string, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[templates];
    if (!shared) shared = ContentOf(templates, Managers(), assetFolder);
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites"}) Spawn(manager);
    ObjectPooler::Instance->Init();
  }
};

}  // namespace orvell
