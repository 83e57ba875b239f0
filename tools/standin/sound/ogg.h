// Writes samples as an Ogg Vorbis file whose bytes depend on nothing but the samples.
#pragma once

#include <filesystem>

#include "standin/sound/synth.h"

namespace standin {

// Throws std::runtime_error when the file cannot be written.
void writeOgg(const std::filesystem::path& file, const Samples& samples);

}  // namespace standin
