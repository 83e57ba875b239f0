/*
 * Moves the best stage and the sound switch between the shared state and an eight-byte file.
 * Loading and saving both pass through bestStage and soundFlag, which hold what was last read or
 * prepared for writing. The shared state is what the game plays with, so a change to it lasts only
 * once _saveSceneData has run.
 */
#include "shell/data_control.h"

#include <algorithm>
#include <string>

#include "engine/director.h"
#include "shell/game_state.h"

namespace zibble {
namespace {

constexpr const char* fileName = "save.sav";
constexpr std::size_t numberSize = 4;
constexpr std::size_t fileSize = 2 * numberSize;

std::int32_t readNumber(std::string_view bytes) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < numberSize; ++i) {
    // The cast to unsigned char keeps bytes above 127 from spreading their sign into the higher
    // bits. The bytes 44, 1, 0, 0 give 44 + 256 = 300.
    number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
  }
  return static_cast<std::int32_t>(number);
}

std::string bytesOf(std::int32_t number) {
  std::string bytes;
  for (std::size_t i = 0; i < numberSize; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

}  // namespace

DataControl& DataControl::shared() {
  static DataControl instance;
  return instance;
}

void DataControl::initData() {
  if (loadInitFile()) {
    // A damaged number still gives a real stage: 0 becomes 1 and 12 becomes 7.
    gl_iSuccess_Stage = std::clamp(bestStage, firstStage, lastStage);
    gl_isSoundOff = soundFlag != 0;
  } else {
    gl_iSuccess_Stage = firstStage;
    // True means that the sound is on, so a new player starts with sound.
    gl_isSoundOff = true;
    _saveSceneData();
  }
}

bool DataControl::_saveSceneData() {
  bestStage = gl_iSuccess_Stage;
  soundFlag = gl_isSoundOff ? 1 : 0;
  if (saveInitFile()) return true;
  director().platform().system.log(std::string("Could not write ") + fileName);
  return false;
}

bool DataControl::loadInitFile() {
  auto bytes = director().platform().storage.read(fileName, fileSize);
  if (!bytes) return false;
  // A file of only four bytes keeps its stage and reads as sound switched off. Without the
  // padding, readNumber would run past the end.
  bytes->resize(fileSize);  // what a short file lacks counts as zero
  bestStage = readNumber(*bytes);
  soundFlag = readNumber(bytes->substr(numberSize));
  return true;
}

bool DataControl::saveInitFile() const {
  return director().platform().storage.replace(fileName, bytesOf(bestStage) + bytesOf(soundFlag));
}

}  // namespace zibble
