/*
 * Checks that a save file is written at the first start, read whatever it holds, and reported when
 * it cannot be written.
 */
#include "shell/data_control.h"
#include "support/game_test.h"

namespace zibble {
namespace {

using namespace std::string_literals;
using namespace support;
using SaveFile = GameTest;

TEST_F(SaveFile, AFirstStartWritesTheDefaults) {
  launch();
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  EXPECT_EQ(host().storage.files[saveFile], "\1\0\0\0\1\0\0\0"s);
}

TEST_F(SaveFile, AnyContentsLoadAsAStageThatExists) {
  const struct {
    std::string bytes;
    int bestStage;
    bool soundOn;
  } cases[] = {
      {"\5\0\0\0\0\0\0\0"s, 5, false}, {"\3\0\0\0\0\7\0\0more"s, 3, true},
      {"\4\0\0\0"s, 4, false},         {""s, 1, false},
      {"\2\1\0\0\1\0\0\0"s, 7, true},  {"\xff\xff\xff\xff\1"s, 1, true},
  };
  for (const auto& file : cases) {
    launch({.save = file.bytes});
    EXPECT_EQ(gl_iSuccess_Stage, file.bestStage);
    EXPECT_EQ(host().audio.effectsVolume, file.soundOn ? 1 : 0);
    // Saving again shows that the corrected values, not the bytes that were read, go back into the
    // file.
    EXPECT_TRUE(DataControl::shared()._saveSceneData());
    EXPECT_EQ(host().storage.files[saveFile], saveOf(file.bestStage, file.soundOn));
  }
}

TEST_F(SaveFile, AFailedSaveIsReportedAndLogged) {
  launch({.save = saveOf(3)});
  // The failure must reach both the caller, as false, and the log, with the file's name.
  host().storage.full = true;
  EXPECT_FALSE(DataControl::shared()._saveSceneData());
  EXPECT_THAT(host().system.logLines, testing::Contains(testing::HasSubstr(saveFile)));
}

}  // namespace
}  // namespace zibble
