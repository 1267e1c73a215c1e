/*
 * Reads a description, renders it and writes the WAV file, returning 2 for wrong usage and 1 for a
 * failure thrown as an exception.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/synth/renderer.h"
#include "tools/synth/sound_reader.h"
#include "tools/synth/wav_file.h"

/// Makes the game's sounds at build time: `orvell-synth content/sound/button.yaml assets/sound/button.wav`.
int main(int argc, char** argv) {
  using namespace orvell::synth;
  if (argc != 3) {
    std::cerr << "usage: orvell-synth DESCRIPTION.yaml OUT.wav\n";
    return 2;
  }
  try {
    std::ifstream stream(argv[1]);
    if (!stream) throw DescriptionError(fmt::format("{}:1: the file cannot be read", argv[1]));
    std::ostringstream text;
    text << stream.rdbuf();
    // The inner calls finish before `WriteWav` starts, so a faulty description leaves the output
    // file untouched.
    WriteWav(argv[2], ToPcm(Render(ReadSound(text.str(), argv[1]))), kSampleRate);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
