/*
 * Describes each playable stage in a table and picks the row that matches the shared state. Most
 * stages are found by gl_iGame_Stage alone, while the shaft has three rows that gl_iScene_Step
 * tells apart. The create entries are only stored here, so no layer is built until a caller
 * invokes one.
 */
#include "host/stage_table.h"

#include "stages/stage1_layer.h"
#include "stages/stage2_layer.h"
#include "stages/stage3_layer.h"
#include "stages/stage4_layer.h"
#include "stages/stage5_layer.h"
#include "stages/stage6_1_layer.h"
#include "stages/stage6_layer.h"
#include "stages/stage7_layer.h"
#include "stages/vin_game_layer.h"

namespace zibble {
namespace {

constexpr const char* indoorMusic = "Sound/BGM/bgm_indoor.ogg";
constexpr const char* fieldMusic = "Sound/BGM/bgm_field.ogg";
constexpr const char* caveMusic = "Sound/BGM/bgm_cave.ogg";
constexpr const char* shaftMusic = "Sound/BGM/bgm_interest.ogg";

}  // namespace

// The table is static, so the returned reference stays valid after the call. It follows no later
// change of stage or step; call again after one.
const StageRow& currentStage() {
  // Built on the first call. Designated initialisers must keep the order in which StageRow
  // declares its members. A field left out takes its default there: one colour, a pause menu, no
  // request for quakes and no quake missions.
  static const StageRow stages[] = {
      {
          .stage = 1,
          .create = Stage1Layer::create,
          .room = {1024, 1024},
          .music = indoorMusic,
      },
      {
          .stage = 2,
          .create = Stage2Layer::create,
          .room = {1240, 864},
          .music = fieldMusic,
          .asksForQuakes = true,
          .quakeMissions = {Stage2Layer::Untie},
      },
      {
          .stage = 3,
          .create = Stage3Layer::create,
          .room = {1496, 864},
          .music = fieldMusic,
          .quakeMissions = {Stage3Layer::Water},
      },
      {
          .stage = 4,
          .create = Stage4Layer::create,
          .room = {1536, 768},
          .music = caveMusic,
          .quakeMissions = {Stage4Layer::Arrived, Stage4Layer::Exploring},
      },
      {
          .stage = 5,
          .create = Stage5Layer::create,
          .room = {1024, 1024},
          .music = indoorMusic,
          .colours = 2,
          .quakeMissions = {Stage5Layer::Arrived, Stage5Layer::ShutIn},
      },
      {
          .stage = shaftStage,
          .step = ShaftStep::Digging,
          .create = Stage6Layer::create,
          .room = {1024, 1536},
          .music = shaftMusic,
          .colours = 3,
          .quakeMissions = {Stage6Layer::OnTop, Stage6Layer::AtTheBottom},
      },
      {
          .stage = shaftStage,
          .step = ShaftStep::MemoryGame,
          .create = VinGameLayer::create,
          .room = {1024, 1536},
          .music = shaftMusic,
          .colours = 3,
          .hasPauseMenu = false,
      },
      {
          .stage = shaftStage,
          .step = ShaftStep::Plants,
          .create = Stage6_1Layer::create,
          .room = {1024, 1536},
          .music = fieldMusic,
          .colours = 3,
          .quakeMissions = {Stage6_1Layer::Planting},
      },
      {
          .stage = 7,
          .create = Stage7Layer::create,
          .room = {1024, 1024},
          .music = indoorMusic,
          .colours = 4,
          .quakeMissions = {Stage7Layer::OnTheWall},
      },
  };

  for (const StageRow& row : stages) {
    if (row.stage != gl_iGame_Stage) continue;
    // The step counts only in the shaft. For stage 6 at ShaftStep::Plants, the Digging and
    // MemoryGame rows are passed over and the third shaft row is returned.
    if (row.stage != shaftStage || row.step == gl_iScene_Step) return row;
  }
  // Also reached in the shaft if the step matches none of its rows. A stage of 0, as
  // resetGameState leaves it, ends here as well.
  return stages[0];
}

}  // namespace zibble
