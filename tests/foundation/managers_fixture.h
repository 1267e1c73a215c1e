#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "foundation/pooling/object_pooler.h"
#include "tests/support/engine_fixture.h"

namespace orvell {

/// An engine with the game's own managers as the content makes them (the pool, the sounds, the camera rig and the
/// sprites) and the effects that the pool names, beside templates of the test's own, on the sprites and sounds that the
/// build made.
class ManagersFixture : public EngineFixture {
 protected:
  ManagersFixture() { assetFolder = ORVELL_ASSET_DIR; }

  /// With the shipped files under each of `more` too.
  static Content::Files Managers(const std::vector<std::string>& more = {}) {
    Content::Files shipped = Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content");
    Content::Files files;
    for (auto& [path, text] : shipped) {
      // The pool names the effects, the floating number and the pickups.
      const bool wanted =
          path.starts_with("templates/managers/") || path.starts_with("templates/effects/") ||
          path.starts_with("templates/pickups/") ||
          std::ranges::any_of(more, [&path = path](const std::string& start) { return path.starts_with(start); });
      if (wanted) files[path] = text;
    }
    // The game's layers, with none of its scenes.
    files["settings.yaml"] = WithoutScenes(shipped.at("settings.yaml"));
    return files;
  }

  /// The settings' lines but their list of scenes, which the tests make for themselves.
  static std::string WithoutScenes(const std::string& settings) {
    std::string kept;
    std::istringstream lines(settings);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("scenes:")) kept += line + "\n";
    }
    return kept + "scenes: []\n";
  }

  /// Starts an engine with the managers made, and the pool ready. The content is read once for each set of
  /// templates, as reading the atlases takes a while. `more` names shipped folders or files to read as well.
  void StartManagers(const std::string& templates = "", const std::vector<std::string>& more = {}) {
    static std::map<std::pair<std::string, std::vector<std::string>>, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[{templates, more}];
    if (!shared) shared = ContentOf(templates, Managers(more), assetFolder);
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites"}) Spawn(manager);
    ObjectPooler::Instance->Init();
  }
};

}  // namespace orvell
