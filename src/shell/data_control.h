// The save file: the best stage reached and the sound switch, as two little-endian 32-bit numbers.
#pragma once

#include <cstdint>

namespace zibble {

class DataControl {
 public:
  static DataControl& shared();

  // Loads the file into the shared state, or creates it with the defaults.
  void initData();
  // False if the file could not be written; the old one then stays as it was.
  bool _saveSceneData();

 private:
  // False if there is no file.
  bool loadInitFile();
  bool saveInitFile() const;

  std::int32_t bestStage = 0;
  std::int32_t soundFlag = 0;
};

}  // namespace zibble
