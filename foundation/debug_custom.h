#pragma once

namespace orvell {

/// The debug log of the game's code. Messages are passed in many places; none has an effect.
struct DebugCustom {
  static constexpr bool IsLogBug = true;

  static void Log(const auto&... /*values*/) {}
  static void LogWarning(const auto&... /*values*/) {}
  static void LogError(const auto&... /*values*/) {}
  static void LogColor(const auto&... /*values*/) {}
  static void LogJson(const auto&... /*values*/) {}
  static void LogColorJson(const auto&... /*values*/) {}
  static void LogErrorJson(const auto&... /*values*/) {}
};

}  // namespace orvell
